# One compile configuration shared by every target of the project.
add_library(vic_common INTERFACE)
target_compile_features(vic_common INTERFACE cxx_std_20)
target_compile_options(vic_common INTERFACE -Wall -Wextra -pedantic-errors
  -Wshadow -Wconversion -Wsign-conversion -Wold-style-cast)
target_compile_definitions(vic_common INTERFACE
  QT_NO_CONTEXTLESS_CONNECT
  QT_NO_KEYWORDS
  QT_NO_URL_CAST_FROM_STRING
  QT_USE_QSTRINGBUILDER)

# A target exports only its own folder: "cells/cell.h" resolves for a target only if it links
# the library of cells/ (itself or through a library that links it publicly). So the layout's
# arrows are the build's: a folder that includes another without linking it fails to build.
# The folder is seen through a link of its own under include_roots/<target>/.
function(vic_export_folder target)
  file(RELATIVE_PATH _folder ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  set(_root ${CMAKE_BINARY_DIR}/include_roots/${target})
  get_filename_component(_parent ${_root}/${_folder} DIRECTORY)
  file(MAKE_DIRECTORY ${_parent})
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${_root}/${_folder} SYMBOLIC)
  target_include_directories(${target} PUBLIC ${_root})
endfunction()

# Warnings as errors; the test command turns it on, a plain build leaves it off so that a
# newer compiler's new warnings do not stop anyone building the program.
option(VIC_WERROR "Treat compiler warnings as errors" OFF)
if(VIC_WERROR)
  target_compile_options(vic_common INTERFACE -Werror)
endif()

# Precompiled headers: most of a fresh build is parsing the same Qt (and, in the tests,
# GoogleTest and QTest) headers again for every file. One header set per kind of target;
# the first target of a kind compiles it, the others reuse it, which needs the same
# compile flags: true within the libraries of one Qt module and within the test programs.
# ccache cannot cache a file compiled against a precompiled header (without extra settings
# of its own), so a build through ccache goes without; so does
# -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON, e.g. to check that every file names its includes.
if(CMAKE_CXX_COMPILER_LAUNCHER MATCHES "ccache" AND NOT DEFINED CMAKE_DISABLE_PRECOMPILE_HEADERS)
  set(CMAKE_DISABLE_PRECOMPILE_HEADERS ON)
endif()
set(_vic_pch_core <QString> <QStringList> <algorithm> <array> <optional> <vector>)
set(VIC_PCH_core ${_vic_pch_core})
set(VIC_PCH_widgets ${_vic_pch_core}
  <QApplication> <QCheckBox> <QComboBox> <QFont> <QGroupBox> <QImage> <QLabel> <QLineEdit>
  <QPainter> <QPlainTextEdit> <QPushButton> <QRadioButton> <QScrollArea> <QTimer> <QWidget>
  <functional> <memory>)
set(VIC_PCH_tests ${VIC_PCH_widgets} <QTest> <gtest/gtest.h> <random>)
set(VIC_PCH_core_tests ${_vic_pch_core} <gtest/gtest.h> <random>)

# Gives target the precompiled headers of kind (core, widgets, tests or core_tests).
function(vic_precompile_headers target kind)
  get_property(_owner GLOBAL PROPERTY VIC_PCH_OWNER_${kind})
  if(_owner)
    target_precompile_headers(${target} REUSE_FROM ${_owner})
  else()
    target_precompile_headers(${target} PRIVATE ${VIC_PCH_${kind}})
    set_property(GLOBAL PROPERTY VIC_PCH_OWNER_${kind} ${target})
  endif()
endfunction()

# Moc runs only for targets that declare QObject classes: for the others it would only
# compile an empty file per target.
function(vic_moc_if_needed target)
  foreach(_source ${ARGN})
    if(_source MATCHES "\\.h$")
      file(STRINGS ${_source} _declares REGEX "Q_OBJECT")
      if(_declares)
        set_target_properties(${target} PROPERTIES AUTOMOC ON)
        return()
      endif()
    endif()
  endforeach()
endfunction()

# Helper: a library made of every source in its folder.
function(vic_folder_library name)
  file(GLOB _sources CONFIGURE_DEPENDS
    ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/*.h
    ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
  add_library(${name} STATIC ${_sources})
  vic_export_folder(${name})
  vic_moc_if_needed(${name} ${_sources})
  target_link_libraries(${name} PUBLIC vic_common ${ARGN})
  if(Qt6::Widgets IN_LIST ARGN)
    vic_precompile_headers(${name} widgets)
  else()
    vic_precompile_headers(${name} core)
  endif()
endfunction()

# AddressSanitizer and UndefinedBehaviorSanitizer for every target; the first finding ends
# the program (build-asan/, see CMakePresets.json).
option(VIC_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(VIC_SANITIZE)
  set(_vic_sanitizers -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_compile_options(vic_common INTERFACE ${_vic_sanitizers})
  target_link_options(vic_common INTERFACE ${_vic_sanitizers})

  # Their run-time settings, in one place for the tests (tests/CMakeLists.txt) and for
  # scripts/exercise.sh, which reads them from sanitizers.env in the build folder
  # (NAME=value lines).
  set(VIC_SANITIZER_ENVIRONMENT
    ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:detect_stack_use_after_return=1:strict_init_order=1
    UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
    LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tools/exerciser/lsan.supp:print_suppressions=0)
  list(JOIN VIC_SANITIZER_ENVIRONMENT "\n" _env)
  file(WRITE ${CMAKE_BINARY_DIR}/sanitizers.env "${_env}\n")
endif()
