# cmake -DSOURCE=<checkout> -DOUTPUT=<header> -P BuildCommits.cmake
#
# Writes the last commit of the checkout and the last that changed its content, as the history gives them, into a header
# that the debug data page shows. Without a checkout (or without git) the texts stay empty and the page hides its rows.
# The header is rewritten only when a text changes, so an unchanged history compiles nothing again.

function(last_commit prefix)
    set(time "")
    set(message "")
    set(hash "")
    find_program(GIT git)
    if(GIT)
        execute_process(COMMAND ${GIT} -C ${SOURCE} log -1 --date=format:%Y-%m-%d\ %H:%M --format=%cd%x1f%s%x1f%h ${ARGN}
                        OUTPUT_VARIABLE line ERROR_QUIET RESULT_VARIABLE failed OUTPUT_STRIP_TRAILING_WHITESPACE)
        # Split by hand: a message may hold the semicolons that a list would split at.
        string(ASCII 31 separator)
        string(FIND "${line}" "${separator}" first)
        string(FIND "${line}" "${separator}" last REVERSE)
        if(NOT failed AND first GREATER 0 AND last GREATER first)
            string(SUBSTRING "${line}" 0 ${first} time)
            math(EXPR start "${first} + 1")
            math(EXPR length "${last} - ${start}")
            string(SUBSTRING "${line}" ${start} ${length} message)
            math(EXPR start "${last} + 1")
            string(SUBSTRING "${line}" ${start} -1 hash)
        endif()
        # The title of the commit, cut at a word to the length of a title line: the page has room for two lines.
        string(LENGTH "${message}" length)
        if(length GREATER 72)
            string(SUBSTRING "${message}" 0 72 message)
            string(FIND "${message}" " " blank REVERSE)
            if(blank GREATER 40)
                string(SUBSTRING "${message}" 0 ${blank} message)
            endif()
            string(APPEND message "...")
        endif()
    endif()
    foreach(name IN ITEMS time message hash)
        string(REPLACE "\\" "\\\\" text "${${name}}")
        string(REPLACE "\"" "\\\"" text "${text}")
        set(${prefix}_${name} "${text}" PARENT_SCOPE)
    endforeach()
endfunction()

last_commit(build)
last_commit(content -- content)

file(CONFIGURE OUTPUT ${OUTPUT} CONTENT [[
// Made by cmake/BuildCommits.cmake from the checkout's history; empty where the build had none.
#pragma once

namespace game::buildCommits
{
inline constexpr const char* buildTime = "@build_time@";
inline constexpr const char* buildMessage = "@build_message@";
inline constexpr const char* buildHash = "@build_hash@";
inline constexpr const char* contentTime = "@content_time@";
inline constexpr const char* contentMessage = "@content_message@";
inline constexpr const char* contentHash = "@content_hash@";
}
]] @ONLY)
