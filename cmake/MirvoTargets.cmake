# Sources of a target are the .cpp and .h files of its folders; new files need no edit here.
function(mirvo_collect_sources out)
  set(files)
  foreach(dir IN LISTS ARGN)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS
         ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.h)
    list(APPEND files ${found})
  endforeach()
  set(${out} ${files} PARENT_SCOPE)
endfunction()

set(MIRVO_PCH_HEADERS
    <QtCore/QString> <QtCore/QStringList> <QtCore/QList> <QtCore/QHash> <QtCore/QByteArray>
    <QtCore/QObject> <QtCore/QJsonObject> <QtCore/QJsonArray> <QtCore/QJsonValue>
    <QtCore/QUuid> <QtCore/QDateTime> <QtCore/QLoggingCategory>
    <algorithm> <expected> <functional> <memory> <optional> <utility> <vector>)

# Common settings of every target. A precompiled header is built once, by mirvo_core for the
# program and the benchmarks and by the test support library for the tests; the other targets
# reuse it (PCH_FROM), and one that cannot use it fails to build rather than slow down.
#   mirvo_configure_target(target [PCH_FROM other] [PCH_HEADERS header...])
function(mirvo_configure_target target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "PCH_FROM" "PCH_HEADERS")
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wno-missing-field-initializers
                                           -Werror=invalid-pch)
  if(MIRVO_WARNINGS_AS_ERRORS)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  # A unity batch includes each source, so GCC takes a type in a source's unnamed namespace for
  # one in a header and warns of every named class that uses it. Compiled on its own
  # (scripts/check-compile-alone.sh drops this flag) a source is its own unit, where the warning
  # means what it says.
  if(CMAKE_UNITY_BUILD AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
  endif()
  target_compile_definitions(${target} PRIVATE QT_NO_KEYWORDS QT_USE_QSTRINGBUILDER
                                               QT_NO_CAST_FROM_BYTEARRAY)
  if(arg_PCH_FROM)
    target_precompile_headers(${target} REUSE_FROM ${arg_PCH_FROM})
  else()
    target_precompile_headers(${target} PRIVATE ${MIRVO_PCH_HEADERS} ${arg_PCH_HEADERS})
  endif()
  target_compile_definitions(${target} PRIVATE MIRVO_VERSION="${PROJECT_VERSION}")

  # Under Ninja the moc step only rescans the files it saw last time, so a new header with
  # Q_OBJECT that no source includes yet would be missed. It depends on the list of sources,
  # which is rewritten only when a file is added or removed.
  get_target_property(sources ${target} SOURCES)
  string(REPLACE ";" "\n" source_list "${sources}")
  set(source_list_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_sources.txt)
  file(CONFIGURE OUTPUT ${source_list_file} CONTENT "${source_list}\n")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source_list_file})
endfunction()

# A module: a shared library of the sources in `folder`, beside the program in the build folder,
# which the program loads on first use (platform/modules/ModuleLibrary).
#   mirvo_add_module(name folder [PUBLIC|PRIVATE library...])
function(mirvo_add_module name folder)
  mirvo_collect_sources(sources ${folder})
  add_library(${name} SHARED ${sources})
  target_include_directories(${name} PUBLIC src)
  target_link_libraries(${name} ${ARGN})
  set_target_properties(${name} PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
  # Test programs run from tests/ and must load the module built with them, never an older
  # installed copy further down the search path.
  add_custom_command(TARGET ${name} POST_BUILD
                     COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/tests
                     COMMAND ${CMAKE_COMMAND} -E create_symlink $<TARGET_FILE:${name}>
                             ${CMAKE_BINARY_DIR}/tests/$<TARGET_FILE_NAME:${name}>)
  mirvo_configure_target(${name})
endfunction()
