# Run as a script: PROGRAM must answer a bad option, or a broken file in a copy of ASSETS, with one message that names it.

function(expect_refusal message)
    execute_process(COMMAND ${PROGRAM} --data-dir ${WORK}/data ${ARGN} TIMEOUT 60 RESULT_VARIABLE status ERROR_VARIABLE said)
    # A crash or a time-out gives a text in place of a number.
    if(NOT status MATCHES "^[1-9][0-9]*$" OR NOT said MATCHES "^${message}\n$")
        message(SEND_ERROR "${ARGN}: expected '${message}', but got status '${status}' and:\n${said}")
    endif()
endfunction()

set(words "[^\n]*")
file(REMOVE_RECURSE ${WORK})
file(COPY ${ASSETS}/ DESTINATION ${WORK}/assets)

expect_refusal("--size: ${words}\n${words}--help${words}" --size 0x0)

file(GLOB files RELATIVE ${ASSETS} ${ASSETS}/tuning/*.json)
# Only a developer's scene reads the presets.
list(REMOVE_ITEM files tuning/SavePresets.json)
foreach(file ${files} levels/Campaign.json levels/17.csv)
    file(WRITE ${WORK}/assets/${file} "{ broken")
    expect_refusal("${words}${file}: ${words}" --assets ${WORK}/assets)
    file(COPY_FILE ${ASSETS}/${file} ${WORK}/assets/${file})
endforeach()
