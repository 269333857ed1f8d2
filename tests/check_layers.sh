#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The logic's layers include only the layers they build on, and none of them
# includes anything of Qt; the results record builds on the logic and never
# includes the screens. Prints each offending line and fails on any.
src=$1
status=0
check() {
    if grep -rnE "#include [<\"]($2)" "$src/$1"; then
        echo "src/$1 includes what it must not"
        status=1
    fi
}
check common 'circuit/|instruments/|exercise/|record/|ui/|Q'
check circuit 'instruments/|exercise/|record/|ui/|Q'
check instruments 'exercise/|record/|ui/|Q'
check exercise 'record/|ui/|Q'
check record 'ui/|Q(Widget|Gui|Painter|Pixmap|Image|Window|Application)|QtWidgets|QtGui'
exit $status
