# Makes a delay-import library of one Windows DLL from MinGW's import library of it: each
# of the DLL's functions, imported through it, loads the DLL when it is first called rather
# than when the program starts. Run as a script:
#   cmake -DNM=… -DDLLTOOL=… -DIMPORT_LIBRARY=libuser32.a -DDLL=user32.dll -DOUTPUT=… -P this
execute_process(COMMAND ${NM} --defined-only ${IMPORT_LIBRARY}
  OUTPUT_VARIABLE symbols RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${NM} could not read ${IMPORT_LIBRARY}")
endif()
string(REGEX MATCHALL "I __imp_[^\r\n]+" imports "${symbols}")
list(TRANSFORM imports REPLACE "^I __imp_" "")
list(REMOVE_DUPLICATES imports)
list(SORT imports)
if(NOT imports)
  message(FATAL_ERROR "${IMPORT_LIBRARY} names no function")
endif()
list(JOIN imports "\n" exports)
get_filename_component(folder ${OUTPUT} DIRECTORY)
get_filename_component(library ${OUTPUT} NAME)
file(MAKE_DIRECTORY ${folder})
file(WRITE ${OUTPUT}.def "LIBRARY ${DLL}\nEXPORTS\n${exports}\n")
# In the library's folder: dlltool names its symbols after the path it is given, which must
# name no folder of the build machine.
execute_process(COMMAND ${DLLTOOL} --input-def ${library}.def --dllname ${DLL}
  --output-delaylib ${library} WORKING_DIRECTORY ${folder} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${DLLTOOL} could not make ${OUTPUT}")
endif()
