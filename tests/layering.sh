#!/usr/bin/env bash
# The include rules that keep the code's layers apart. Prints each breach and
# fails when there is one.
set -u
src=${1:?usage: layering.sh SRC_DIR}
cd "$src" || exit 2
breaches=0
breach() { echo "$1"; breaches=$((breaches + 1)); }

# Features reach the program through the host interface, never the main window.
while IFS= read -r hit; do breach "feature includes the main window: $hit"; done < <(
  grep -rn '#include "app/ui/main_window.h"' document markup dialogs builders)
# The services layer stands below the documents.
while IFS= read -r hit; do breach "platform includes a document header: $hit"; done < <(
  grep -rn '#include "document/' platform)
# Dialogs use the services interface, not its Qt implementation.
while IFS= read -r hit; do breach "dialog includes the Qt services: $hit"; done < <(
  grep -rn '#include "platform/ui/qt_services.h"' dialogs)
# Logic (outside ui/ folders) includes no window header.
while IFS= read -r hit; do breach "logic includes a window header: $hit"; done < <(
  grep -rn --include='*.h' --include='*.cpp' '#include "[a-z]*/ui/' . | grep -v '^\./[a-z]*/ui/' | grep -v '^\./main.cpp:')
# Only the preview module uses the web engine: the program never links it.
while IFS= read -r hit; do breach "web engine outside the preview module: $hit"; done < <(
  grep -rn '#include <QtWebEngine\|#include <QWebEngine' . | grep -v '^\./preview/ui/web/')

if [ "$breaches" -gt 0 ]; then
  echo "0 passed, 1 failed"
  exit 1
fi
echo "1 passed, 0 failed"
