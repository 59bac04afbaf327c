#include "app/mdi_form1.h"
#include "app/program_values.h"
namespace corvel {
MDIForm1::MDIForm1(Services&, QWidget* parent) : QMainWindow(parent) { setWindowTitle(kVersionText); }
}
