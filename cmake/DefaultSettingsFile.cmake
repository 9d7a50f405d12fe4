# Writes the Uenroll.dat shipped beside Hushpane.exe: the program reads and saves its settings
# there in place but never creates the file, so without it no setting would survive a restart.
#
#   cmake -DOUTPUT=<path of Uenroll.dat> -P DefaultSettingsFile.cmake
#
# 351 bytes, zero but for the default fields (little-endian): hotkey modifier 0 at 200, key 27
# (Esc) at 215, mouse code 208 (middle button) at 230, and five option bytes of 0 from 300 to
# 350. The file is the same on every build and rewritten only when it differs.

cmake_minimum_required(VERSION 3.21)

if(NOT OUTPUT)
    message(FATAL_ERROR "DefaultSettingsFile.cmake needs -DOUTPUT=<path>")
endif()

set(file_size 351)
# position:bytes, in hexadecimal, low-order byte first.
set(default_fields
    200:00000000
    215:1B000000
    230:D0000000
    300:00
    310:00
    315:00
    325:00
    350:00)

# One two-digit hexadecimal byte per position.
math(EXPR last_position "${file_size} - 1")
set(bytes "")
foreach(position RANGE ${last_position})
    list(APPEND bytes 00)
endforeach()
foreach(field IN LISTS default_fields)
    string(REPLACE ":" ";" field "${field}")
    list(GET field 0 position)
    list(GET field 1 field_hex)
    string(LENGTH "${field_hex}" hex_length)
    math(EXPR last_offset "${hex_length} / 2 - 1")
    foreach(offset RANGE ${last_offset})
        math(EXPR hex_offset "${offset} * 2")
        string(SUBSTRING "${field_hex}" ${hex_offset} 2 byte)
        math(EXPR byte_position "${position} + ${offset}")
        list(REMOVE_AT bytes ${byte_position})
        list(INSERT bytes ${byte_position} ${byte})
    endforeach()
endforeach()

# CMake strings cannot hold a zero byte, so printf writes the bytes from octal escapes.
set(printf_format "")
set(expected_hex "")
foreach(byte IN LISTS bytes)
    math(EXPR value "0x${byte}")
    math(EXPR high "${value} / 64")
    math(EXPR middle "(${value} / 8) % 8")
    math(EXPR low "${value} % 8")
    string(APPEND printf_format "\\${high}${middle}${low}")
    string(TOLOWER "${byte}" byte)
    string(APPEND expected_hex "${byte}")
endforeach()

find_program(PRINTF_PROGRAM printf REQUIRED)
get_filename_component(output_folder "${OUTPUT}" DIRECTORY)
file(MAKE_DIRECTORY "${output_folder}")
set(written "${OUTPUT}.new")
execute_process(
    COMMAND "${PRINTF_PROGRAM}" "${printf_format}"
    OUTPUT_FILE "${written}"
    RESULT_VARIABLE printf_result)
file(READ "${written}" written_hex HEX)
if(NOT printf_result EQUAL 0 OR NOT written_hex STREQUAL expected_hex)
    file(REMOVE "${written}")
    message(FATAL_ERROR "Could not write the default ${OUTPUT}")
endif()
file(COPY_FILE "${written}" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${written}")
