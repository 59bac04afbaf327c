#include "app/strips.h"
