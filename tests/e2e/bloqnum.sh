#!/usr/bin/env bash
# Num Lock on a real X display: the switch must take effect there, not fall back to doing nothing.
# Usage: bloqnum.sh <tecluma executable> <build folder>/e2e
set -euo pipefail
pruebas="$(dirname "$1")/tests/tecluma_ui_tests"
source "$(dirname "$0")/pantalla.sh"
IniciarPantalla
QT_QPA_PLATFORM=offscreen "$pruebas" --gtest_filter='BloqNum.*'
