# cmake -DPLAYTEST=<playtest> -DPACKER=<packer> -DCONTENT=<content folder> -DDATA=<data folder> -P BakeChanges.cmake
#
# Records what each stage of the story leaves changed in the save ("CutscenesChangesMap.json", which a rewind at the
# speed Save applies in place of the cutscenes) and has the packer put it into the bundle "common". The recording is made
# by playtest from a new game, on the bundles just packed and by the game's code just built, so it is made again whenever
# either has changed since the last one; otherwise this step costs a hash of the data folder.

set(bakeFolder ${DATA}/.bake)
set(recording ${bakeFolder}/CutscenesChangesMap.json)
set(stampFile ${bakeFolder}/stamp)

# What the recording was made from: the game's code and every file of the data folder, the recording packed in included.
function(stamp_of_build variable)
    file(MD5 ${PLAYTEST} code)
    set(text "playtest ${code}\n")
    file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE ${DATA} ${DATA}/bundles/* ${DATA}/resources/*)
    list(SORT files)
    foreach(file IN LISTS files)
        file(MD5 ${DATA}/${file} hash)
        string(APPEND text "${file} ${hash}\n")
    endforeach()
    string(MD5 stamp "${text}")
    set(${variable} ${stamp} PARENT_SCOPE)
endfunction()

stamp_of_build(before)
if(EXISTS ${stampFile})
    file(READ ${stampFile} recorded)
    if(recorded STREQUAL before)
        return()
    endif()
endif()
file(REMOVE ${stampFile})

message(STATUS "Recording the story's baked changes")
file(MAKE_DIRECTORY ${bakeFolder})
file(WRITE ${bakeFolder}/bake.txt "start\nwait 30\nbake ${recording}.new\n")
execute_process(COMMAND ${PLAYTEST} script ${bakeFolder}/bake.txt RESULT_VARIABLE failed OUTPUT_VARIABLE output
                ERROR_VARIABLE output)
if(failed OR NOT EXISTS ${recording}.new)
    file(REMOVE ${recording}.new)
    message(FATAL_ERROR "The story's baked changes could not be recorded (playtest bake ended with ${failed}):\n${output}")
endif()
file(RENAME ${recording}.new ${recording})

# The packer passes over a data folder that it has passed, and the recording is no file of the content: it must look again.
file(REMOVE ${DATA}/.packer/passed)
execute_process(COMMAND ${PACKER} ${CONTENT} ${DATA} RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "The packer could not put the baked changes into the bundle \"common\"")
endif()

stamp_of_build(after)
file(WRITE ${stampFile} ${after})
