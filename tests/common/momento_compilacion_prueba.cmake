# The build's moment as tools/momento_compilacion.cmake writes it: SOURCE_DATE_EPOCH when set,
# else the moment its sources were noted; a malformed SOURCE_DATE_EPOCH stops the build.
#   cmake -DGENERADOR=<tools/momento_compilacion.cmake> -DCARPETA=<scratch folder> -P momento_compilacion_prueba.cmake
file(REMOVE_RECURSE "${CARPETA}")
file(MAKE_DIRECTORY "${CARPETA}")
set(_fuentes "${CARPETA}/fuentes.txt")
set(_h "${CARPETA}/Momento.h")

function(generar resultado epoca)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${epoca} ${CMAKE_COMMAND}
                            -DFUENTES=${_fuentes} -DSALIDA=${_h} -P ${GENERADOR}
                    RESULT_VARIABLE _r OUTPUT_QUIET ERROR_QUIET)
    set(${resultado} ${_r} PARENT_SCOPE)
endfunction()

function(esperar numero)
    file(READ "${_h}" _t)
    if(NOT _t MATCHES "#define TECLUMA_MOMENTO_COMPILACION ${numero}LL\n")
        message(FATAL_ERROR "expected the moment ${numero}, the header says:\n${_t}")
    endif()
endfunction()

string(TIMESTAMP _antes "%s" UTC)
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=SOURCE_DATE_EPOCH ${CMAKE_COMMAND} -DFUENTES=${_fuentes}
                        -P ${GENERADOR} RESULT_VARIABLE _r)
string(TIMESTAMP _despues "%s" UTC)
file(STRINGS "${_fuentes}" _notado)
if(NOT _r EQUAL 0 OR _notado LESS _antes OR _notado GREATER _despues)
    message(FATAL_ERROR "the sources' moment ${_notado} is not between ${_antes} and ${_despues}")
endif()

# Without SOURCE_DATE_EPOCH (an empty one counts as none), the moment noted for the sources.
generar(_r "")
esperar(${_notado})
# With it, its value, leading zeros dropped (C++ would read an octal number).
generar(_r 1236619378)
esperar(1236619378)
generar(_r 0000012)
esperar(12)
generar(_r 0)
esperar(0)
# Anything else fails and leaves the header as it was.
foreach(_malo "abc" "12x" "-5" "1.5" "123456789012")
    generar(_r "${_malo}")
    if(_r EQUAL 0)
        message(FATAL_ERROR "SOURCE_DATE_EPOCH=${_malo} was taken")
    endif()
    esperar(0)
endforeach()
file(REMOVE_RECURSE "${CARPETA}")
