# Fails when a file of one folder of src/ includes from a folder that folder must not see.
# The build runs it before it builds the folder's library (brakvell_include_floor in
# src/CMakeLists.txt):
#   cmake -DSOURCE_DIR=<src> -DFOLDER=<folder> -DSEES=<folders> -DFLOORS=<folders>
#         [-DSTAMP=<file>] -P CheckIncludes.cmake
# FLOORS are all of src/'s folders, SEES those FOLDER may include from. An include that
# climbs out of the include root ("../") is refused too; one without a folder is the
# folder's own, Qt's or a generated header.
cmake_minimum_required(VERSION 3.25)
foreach(variable SOURCE_DIR FOLDER SEES FLOORS)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "CheckIncludes.cmake: ${variable} is not set")
  endif()
endforeach()

file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE ${SOURCE_DIR}
  ${SOURCE_DIR}/${FOLDER}/*.h ${SOURCE_DIR}/${FOLDER}/*.cpp)
list(SORT files)
set(refused)
foreach(file IN LISTS files)
  file(STRINGS ${SOURCE_DIR}/${file} includes ENCODING UTF-8
    REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<][^\">]*[\">]")
  foreach(line IN LISTS includes)
    string(REGEX MATCH "[\"<]([^\">]*)[\">]" quoted "${line}")
    set(path "${CMAKE_MATCH_1}")
    if(NOT path MATCHES "/")
      continue()
    endif()
    string(REGEX REPLACE "/.*" "" top "${path}")
    if(top STREQUAL ".." OR (top IN_LIST FLOORS AND NOT top IN_LIST SEES))
      list(APPEND refused "src/${file} includes ${quoted}")
    endif()
  endforeach()
endforeach()

if(refused)
  list(JOIN SEES ", " seen)
  list(JOIN refused "\n  " lines)
  message(FATAL_ERROR "src/${FOLDER} may include only from ${seen}:\n  ${lines}")
endif()
if(DEFINED STAMP)
  file(TOUCH ${STAMP})
endif()
