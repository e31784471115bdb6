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

# Sheets that read as sheets, but ask for more than the game can play or show: a gate's label, ten bosses with their eggs, a
# deck that would set the alien down past the end, an arm gate that asks eggs for a seventeenth arm, five armoured gates at
# one distance, and a distance that the road holds as 0.
set(sheet ${WORK}/assets/levels/17.csv)
string(REPEAT " 2" 17 eggs)
string(REPEAT "10, L, G, Power 5 1, A 20\n" 5 gates)
foreach(row "10, L, G, Power 3e38 1" "10, L, HG, B4B4B4B4B4B4B4B4B4B4, 3" "45, L, UFO, BonusL" "10, L, AG, Egg${eggs}" "${gates}"
        "1e-46, L, MONEY")
    file(WRITE ${sheet} "${row}\n50, F, Level End\n")
    expect_refusal("${words}levels/17.csv: row [1-5], cell [0-9]+: ${words}" --assets ${WORK}/assets)
endforeach()
string(REPEAT "\n" 262144 blank)
file(WRITE ${sheet} "${blank}10, L, MONEY\n50, F, Level End\n")
expect_refusal("${words}levels/17.csv: a sheet holds at most 262144 bytes" --assets ${WORK}/assets)
file(COPY_FILE ${ASSETS}/levels/17.csv ${sheet})

# The scripted player beside a damaged bake: the atlas lacks a picture that the start shows, then its sheets are gone. The
# game opens its window and sound before the first picture, so it is left out here.
if(NOT PROGRAM MATCHES "playtest$")
    return()
endif()
# The store keeps its times from 1601 on.
foreach(now 1600-12-31T23:59:59Z 10000-01-01 1601-01-01T00:30:00+01:00)
    expect_refusal("--now: not a time of the years 1601 to 9999 ${words}\n${words}--help${words}" --now ${now})
endforeach()
foreach(now 2030-02-29T12:00:00Z 2030-13-01 2030-04-31 2030-00-10 2030-06-01T24:00:00Z 2030-06-01T12:60)
    expect_refusal("--now: no such date or time of day in the calendar\n${words}--help${words}" --now ${now})
endforeach()
foreach(now 2030-06-01T12:00:00+24:00 2030-06-01T12:00:00-00:60)
    expect_refusal("--now: no such offset from UTC, which runs from -23:59 to \\+23:59\n${words}--help${words}" --now ${now})
endforeach()
foreach(now 2016-12-31T23:59:60Z 2017-01-01T00:59:60+01:00)
    expect_refusal("--now: a leap second is not taken: the clock counts none\n${words}--help${words}" --now ${now})
endforeach()

get_filename_component(built ${PROGRAM} DIRECTORY)
get_filename_component(name ${PROGRAM} NAME)
file(COPY ${built}/baked DESTINATION ${WORK}/beside)
file(CREATE_LINK ${PROGRAM} ${WORK}/beside/${name} COPY_ON_ERROR)
set(PROGRAM ${WORK}/beside/${name})

file(STRINGS ${built}/baked/sprites.txt index)
list(FILTER index EXCLUDE REGEX "^sprite ui/plate ")
list(JOIN index "\n" index)
file(WRITE ${WORK}/beside/baked/sprites.txt "${index}\n")
expect_refusal("${words}/sprites.txt: the picture \"ui/plate\"${words}" --assets ${ASSETS})

file(COPY_FILE ${built}/baked/sprites.txt ${WORK}/beside/baked/sprites.txt)
file(GLOB sheets ${WORK}/beside/baked/sheet*.png)
file(REMOVE ${sheets})
expect_refusal("${words}/sheet[0-9]+\\.png: ${words}the picture \"${words}\"" --assets ${ASSETS})
