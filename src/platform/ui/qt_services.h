// The dialog and system services on Qt: message boxes, the common dialogs,
// the INI settings store, starting programs, the clipboard, the beep and the
// busy pointer.
#pragma once

#include "platform/services.h"

#include <memory>

class QPrinter;
class QSettings;

namespace corvel {

class QtServices : public Services {
public:
    // `settingsFile` empty: the per-user store, an INI file for organisation
    // and application "Corvel" (under $XDG_CONFIG_HOME, normally
    // ~/.config/Corvel/Corvel.ini). Otherwise that INI file (tests). Only
    // that one file is read, and only while it is a regular file or absent:
    // a FIFO (which would block the read for ever), a device, a socket or a
    // loop of links there leaves the defaults in force, writes fail, and the
    // first use says so once. (A folder there fails as QSettings fails.)
    explicit QtServices(const QString& settingsFile = QString());
    ~QtServices() override;
    QtServices(const QtServices&) = delete;
    QtServices& operator=(const QtServices&) = delete;

    int messageBox(const QString& text, int style, const QString& title = kAppTitle) override;

    std::optional<QString> openFileName(const FileDialogRequest& request) override;
    std::optional<QString> saveFileName(const FileDialogRequest& request) override;
    std::optional<ColorValue> chooseColor(ColorValue initial) override;
    std::optional<FontChoice> chooseFont(const FontChoice& initial) override;
    bool printSetup() override;
    QPrinter* printer() override { return &currentPrinter(); }
    // A window-modal QProgressDialog, shown after half a second.
    std::unique_ptr<Progress> showProgress(const QString& text, const QString& title) override;

    QString readSetting(const QString& section, const QString& key, const QString& defaultValue) override;
    bool writeSetting(const QString& section, const QString& key, const QString& value) override;

    qint64 startProgram(const QString& program, const QString& argument = QString()) override;

    bool activateWindow(const QString& title) override;
    bool activateTask(qint64 task) override;
    bool sendKeys(const QString& keys, bool wait) override;
    bool typeText(const QString& text, bool wait) override;

    void clearClipboard() override;
    void setClipboardText(const QString& text) override;
    QString clipboardText() override;
    bool clipboardHasText() override;

    void beep() override;
    void setBusy(bool busy) override;

    // The program's current printer: the one print setup configures and
    // printing uses. Made on first use (high resolution).
    QPrinter& currentPrinter();
    // The INI file behind the settings store.
    QString settingsFileName() const;
    // A setting read before the application object exists (start-up
    // attributes): no message is shown, and a store that is not a regular
    // file gives the default (the usual read says why, later).
    QString readSettingBeforeStart(const QString& section, const QString& key, const QString& defaultValue) const;
    // How many setBusy(true) calls are not yet balanced by setBusy(false).
    int busyDepth() const { return busyDepth_; }

private:
    std::unique_ptr<QSettings> openSettings() const;
    // Whether the settings file may be opened; says once when it may not.
    bool settingsUsable();

    QString settingsFile_;
    bool settingsRefusalShown_ = false;
    std::unique_ptr<QPrinter> printer_;
    int busyDepth_ = 0;
};

} // namespace corvel
