# One compile configuration shared by every target of the project.
add_library(vic_common INTERFACE)
target_compile_features(vic_common INTERFACE cxx_std_20)
target_compile_options(vic_common INTERFACE -Wall -Wextra -pedantic-errors)
target_compile_definitions(vic_common INTERFACE
  QT_NO_CONTEXTLESS_CONNECT
  QT_NO_KEYWORDS
  QT_NO_URL_CAST_FROM_STRING
  QT_USE_QSTRINGBUILDER)

# Helper: a library made of every source in its folder.
function(vic_folder_library name)
  file(GLOB _sources CONFIGURE_DEPENDS
    ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/*.h
    ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
  add_library(${name} STATIC ${_sources})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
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
