// TEMPORARY until the Qt services land: a minimal stand-in.
#include "app/mdi_form1.h"
#include "platform/services.h"

#include <QApplication>
#include <QMessageBox>
#include <QSettings>

namespace {
class StandIn : public corvel::Services {
public:
    int messageBox(const QString& text, int, const QString& title) override
    {
        QMessageBox::information(nullptr, title, text);
        return 1;
    }
    std::optional<QString> openFileName(const corvel::FileDialogRequest&) override { return {}; }
    std::optional<QString> saveFileName(const corvel::FileDialogRequest&) override { return {}; }
    std::optional<corvel::ColorValue> chooseColor(corvel::ColorValue) override { return {}; }
    std::optional<corvel::FontChoice> chooseFont(const corvel::FontChoice&) override { return {}; }
    bool printSetup() override { return false; }
    QString readSetting(const QString& s, const QString& k, const QString& d) override
    {
        QSettings st(QSettings::IniFormat, QSettings::UserScope, "Corvel", "Corvel");
        return st.value(s + "/" + k, d).toString();
    }
    bool writeSetting(const QString&, const QString&, const QString&) override { return false; }
    qint64 startProgram(const QString&, const QString&) override { return 0; }
    bool activateWindow(const QString&) override { return false; }
    bool activateTask(qint64) override { return false; }
    bool sendKeys(const QString&, bool) override { return false; }
    void clearClipboard() override {}
    void setClipboardText(const QString&) override {}
    QString clipboardText() override { return {}; }
    void beep() override {}
    void setBusy(bool) override {}
};
} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    StandIn services;
    corvel::MDIForm1 window(services, QCoreApplication::applicationFilePath());
    window.showMaximized();
    return app.exec();
}
