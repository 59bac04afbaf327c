#include "document/scintilla_text_control.h"
