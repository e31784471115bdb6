# Whole levels, played by the scripted player. Included by the build it adds the tests; run as a script it is the replay test.

if(NOT CMAKE_SCRIPT_MODE_FILE)
    add_test(NAME Playtest.IdlePlayerWithoutAds COMMAND playtest --levels 5 --player idle --ads none)
    add_test(NAME Playtest.MonkeyWithFlakyAds COMMAND playtest --levels 4 --player monkey --ads flaky --size 540x1260)
    add_test(NAME Playtest.CarefulPlayerFinishesTheTutorialAndReplaysBitForBit
        COMMAND ${CMAKE_COMMAND} -DPLAYTEST=$<TARGET_FILE:playtest> -DWORK=${CMAKE_BINARY_DIR}/replay -P ${CMAKE_CURRENT_LIST_FILE})

    add_test(NAME Programs.HelpNeedsNoDisplay COMMAND grabbler --help)
    add_test(NAME Programs.AMissingAssetIsNamed COMMAND playtest --assets ${CMAKE_SOURCE_DIR}/cmake)
    set_tests_properties(Programs.AMissingAssetIsNamed PROPERTIES PASS_REGULAR_EXPRESSION "^playtest: .*json: cannot be read\n$")
    return()
endif()

file(REMOVE_RECURSE ${WORK})
foreach(run first second)
    execute_process(COMMAND ${PLAYTEST} --levels 5 --seed 7 --data-dir ${WORK}/${run} --report ${WORK}/${run}.json
        COMMAND_ERROR_IS_FATAL ANY)
    file(READ ${WORK}/${run}.json report)
    string(JSON ${run}_hash GET "${report}" state_hash)
endforeach()
if(NOT first_hash STREQUAL second_hash)
    message(FATAL_ERROR "Two runs of one seed differ: ${first_hash} and ${second_hash}")
endif()

file(READ ${WORK}/first/prefs.json store)
string(JSON finished GET "${store}" IsTutorialFinished)
if(NOT finished EQUAL 1)
    message(FATAL_ERROR "The tutorial was not finished")
endif()
