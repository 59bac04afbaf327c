#pragma once
#include <QMainWindow>
namespace corvel {
class Services;
class MDIForm1 : public QMainWindow {
    Q_OBJECT
public:
    explicit MDIForm1(Services& services, QWidget* parent = nullptr);
};
}
