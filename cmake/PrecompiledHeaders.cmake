# Precompiled headers. Each set is compiled once, by a host target of its own, and reused by every
# target with the same compile flags: the logic set (QtCore and the standard library) by the
# libraries that must not see widgets, the widget set by the libraries that show them. A host has
# the warning options of its users too: -Wpedantic changes what the compiler predefines. The tests'
# set, with GoogleTest, is hosted by their main (tests/CMakeLists.txt).
# CMAKE_DISABLE_PRECOMPILE_HEADERS=ON builds without them, to check that every file includes what
# it uses.

set(MURALINE_PCH_CORE_HEADERS
    <algorithm> <array> <cstdint> <functional> <memory> <optional> <span> <string> <utility>
    <vector>
    <QByteArray> <QFile> <QHash> <QList> <QMap> <QObject> <QString> <QStringList> <QTimer>
    <QVariant>)

set(MURALINE_PCH_WIDGETS_HEADERS ${MURALINE_PCH_CORE_HEADERS}
    <QApplication> <QCheckBox> <QComboBox> <QDialog> <QLabel> <QLayout> <QLineEdit> <QMenu>
    <QPainter> <QPushButton> <QTreeWidget> <QWidget>)

# A host needs a source of its own besides the headers.
set(muraline_pch_host_source "${CMAKE_CURRENT_BINARY_DIR}/PrecompiledHeaderHost.cpp")
file(CONFIGURE OUTPUT "${muraline_pch_host_source}"
     CONTENT "// Compiles nothing: its target only hosts a set of precompiled headers.\n")

add_library(muraline_pch_core STATIC "${muraline_pch_host_source}")
target_link_libraries(muraline_pch_core PRIVATE Qt6::Core)
target_precompile_headers(muraline_pch_core PRIVATE ${MURALINE_PCH_CORE_HEADERS})
muraline_set_warnings(muraline_pch_core)

add_library(muraline_pch_widgets STATIC "${muraline_pch_host_source}")
target_link_libraries(muraline_pch_widgets PRIVATE Qt6::Widgets)
target_precompile_headers(muraline_pch_widgets PRIVATE ${MURALINE_PCH_WIDGETS_HEADERS})
muraline_set_warnings(muraline_pch_widgets)
