# A script: draws SVG into PNG, at the scale that the drawing's data-scale attribute asks for.
file(READ ${SVG} drawing)
set(scale 1)
if(drawing MATCHES "data-scale=\"([0-9.]+)\"")
    set(scale ${CMAKE_MATCH_1})
endif()
execute_process(COMMAND ${RSVG_CONVERT} --zoom ${scale} --output ${PNG} ${SVG} COMMAND_ERROR_IS_FATAL ANY)
