# Warnings, and whatever makes a build quicker on this machine.

# Rows are built with designated initialisers that name only the columns they set.
add_compile_options(-Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
# Errors for those who work on the program, through the presets; a packager's compiler or flags may warn where ours
# do not (GCC 12 gives false warnings at -O3, its default for a release).
option(CORBELUNE_WERROR "Treat warnings as errors" OFF)
if(CORBELUNE_WERROR)
    add_compile_options(-Werror)
endif()
# GCC 12 gives this one wrongly on std::optional and std::variant.
add_compile_options($<$<CXX_COMPILER_ID:GNU>:-Wno-maybe-uninitialized>)

# The hardening that Debian gives its own packages.
add_compile_options(-fstack-protector-strong $<$<CONFIG:Release>:-D_FORTIFY_SOURCE=2>)
add_link_options(-Wl,-z,relro,-z,now)

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
    add_compile_options($<$<CXX_COMPILER_ID:GNU>:-fpch-preprocess>)
endif()

include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=mold HAVE_MOLD)
if(HAVE_MOLD)
    add_link_options(-fuse-ld=mold)
endif()

set(CORBELUNE_COMMON_HEADERS
    <algorithm> <array> <functional> <map> <memory> <optional> <variant> <vector>
    <QDateTime> <QDir> <QFile> <QFileInfo> <QHash> <QSet> <QString> <QStringList>)
set(CORBELUNE_WIDGET_HEADERS
    <QApplication> <QBoxLayout> <QCheckBox> <QComboBox> <QDialog> <QGridLayout> <QGroupBox> <QLabel> <QLineEdit>
    <QListWidget> <QPlainTextEdit> <QPushButton> <QRadioButton> <QTableView>)
