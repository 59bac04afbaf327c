#include "platform/qt_services.h"
