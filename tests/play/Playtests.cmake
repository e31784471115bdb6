# Whole levels, played by the scripted player. Included by the build it adds the tests; run as a script it is the replay test.

if(NOT CMAKE_SCRIPT_MODE_FILE)
    add_test(NAME Playtest.IdlePlayerWithoutAds COMMAND playtest --levels 5 --player idle --ads none)
    add_test(NAME Playtest.MonkeyWithFlakyAds COMMAND playtest --levels 4 --player monkey --ads flaky --size 540x1260)
    add_test(NAME Playtest.CarefulPlayerFinishesTheTutorialAndReplaysBitForBit
        COMMAND ${CMAKE_COMMAND} -DPLAYTEST=$<TARGET_FILE:playtest> -DWORK=${CMAKE_BINARY_DIR}/replay -P ${CMAKE_CURRENT_LIST_FILE})
    add_test(NAME Playtest.TheSaveSurvivesBeingKilled COMMAND ${CMAKE_SOURCE_DIR}/tools/kill-test 5 1 8000)
    add_test(NAME Playtest.ALevelsEndSurvivesBeingKilled COMMAND ${CMAKE_SOURCE_DIR}/tools/kill-test --level-end 2 1)
    set_tests_properties(Playtest.TheSaveSurvivesBeingKilled Playtest.ALevelsEndSurvivesBeingKilled
        PROPERTIES ENVIRONMENT PLAYTEST=$<TARGET_FILE:playtest>)

    add_test(NAME Programs.HelpNeedsNoDisplay COMMAND grabbler --help)
    foreach(program grabbler playtest)
        add_test(NAME Programs.BadOptionsAndAssetsAreNamed/${program}
            COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:${program}> -DASSETS=${CMAKE_SOURCE_DIR}/assets
                -DWORK=${CMAKE_BINARY_DIR}/refusals/${program} -P ${CMAKE_CURRENT_LIST_DIR}/Refusals.cmake)
    endforeach()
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

string(JSON steps GET "${report}" tutorial_steps)
string(REGEX MATCHALL "[0-9]+" steps "${steps}")
if(NOT steps STREQUAL "1;2;4;8;256;16;512")
    message(FATAL_ERROR "The tutorial went through the steps ${steps}")
endif()
