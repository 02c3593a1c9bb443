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

# Helper: a library made of every source in its folder.
function(vic_folder_library name)
  file(GLOB _sources CONFIGURE_DEPENDS
    ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/*.h
    ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
  add_library(${name} STATIC ${_sources})
  vic_export_folder(${name})
  target_link_libraries(${name} PUBLIC vic_common ${ARGN})
endfunction()

# AddressSanitizer and UndefinedBehaviorSanitizer for every target; the first finding ends
# the program (build-asan/, see CMakePresets.json).
option(VIC_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(VIC_SANITIZE)
  set(_vic_sanitizers -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_compile_options(vic_common INTERFACE ${_vic_sanitizers})
  target_link_options(vic_common INTERFACE ${_vic_sanitizers})
endif()
