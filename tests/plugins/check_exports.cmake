# Fails unless the nine plug-in exports are the only dynamic symbols LIBRARY defines.
execute_process(COMMAND ${NM} -D --defined-only --format=posix ${LIBRARY}
                OUTPUT_VARIABLE symbols RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "nm failed on ${LIBRARY}")
endif()
string(REGEX MATCHALL "(^|\n)[^ \n]+" names "${symbols}")
list(TRANSFORM names STRIP)
# The linker's own markers (_edata, _end, __bss_start) are no exports of the code.
list(FILTER names EXCLUDE REGEX "^_")
list(SORT names)
set(expected GetDatapathName GetDllError GetDllVersion GetMonitorData GetRevision InitDll LoadDataFromFile
             SetDefaultPath SetFlags)
if(NOT names STREQUAL expected)
  message(FATAL_ERROR "${LIBRARY} exports:\n${names}\nexpected:\n${expected}")
endif()
