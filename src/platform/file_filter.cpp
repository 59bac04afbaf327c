#include "platform/file_filter.h"
