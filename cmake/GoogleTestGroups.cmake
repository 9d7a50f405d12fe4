# One CTest test per group of a GoogleTest program: a test suite, or one instantiation of a
# parameterised suite ("Files/ShortSettingsFileTest"), run as the program with
# --gtest_filter=<group>.*. Like gtest_discover_tests(... DISCOVERY_MODE PRE_TEST), the groups
# are listed when CTest starts, by running the program through its emulator, and listed again
# only once the program has been rebuilt.
#
#   hushpane_add_gtest_groups(<target> [PREFIX <name prefix>] [WORKING_DIRECTORY <folder>]
#                             [REPORT_FOLDER <folder>] [PROPERTIES <name> <value>...])
#
# REPORT_FOLDER: each group writes GoogleTest's XML report there, as <group>.xml with "/" as "_";
# the folder as the program names it.
function(hushpane_add_gtest_groups target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "PREFIX;WORKING_DIRECTORY;REPORT_FOLDER"
                          "PROPERTIES")
    set(groups_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_groups.cmake)
    set(include_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_groups_include.cmake)
    file(GENERATE OUTPUT ${include_file} CONTENT "\
include([==[${CMAKE_CURRENT_FUNCTION_LIST_FILE}]==])
set(program [==[$<TARGET_FILE:${target}>]==])
set(groups_file [==[${groups_file}]==])
set(emulator [==[$<TARGET_PROPERTY:${target},CROSSCOMPILING_EMULATOR>]==])
set(properties [==[${arg_PROPERTIES}]==])
if(NOT EXISTS \"\${groups_file}\" OR \"\${program}\" IS_NEWER_THAN \"\${groups_file}\")
    hushpane_write_gtest_groups(
        CMAKE [==[${CMAKE_COMMAND}]==]
        PROGRAM \"\${program}\"
        GROUPS_FILE \"\${groups_file}\"
        EMULATOR \${emulator}
        PREFIX [==[${arg_PREFIX}]==]
        WORKING_DIRECTORY [==[${arg_WORKING_DIRECTORY}]==]
        REPORT_FOLDER [==[${arg_REPORT_FOLDER}]==]
        PROPERTIES \${properties})
endif()
if(EXISTS \"\${groups_file}\")
    include(\"\${groups_file}\")
endif()
")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include_file})
endfunction()

# Run by CTest: lists the program's groups and writes the tests for them to GROUPS_FILE. When the
# program cannot be listed, there is one test instead that fails and says why, and the next run
# tries again.
function(hushpane_write_gtest_groups)
    cmake_parse_arguments(PARSE_ARGV 0 arg ""
                          "CMAKE;PROGRAM;GROUPS_FILE;PREFIX;WORKING_DIRECTORY;REPORT_FOLDER"
                          "EMULATOR;PROPERTIES")
    if(NOT arg_WORKING_DIRECTORY)
        get_filename_component(arg_WORKING_DIRECTORY "${arg_PROGRAM}" DIRECTORY)
    endif()
    execute_process(
        COMMAND ${arg_EMULATOR} "${arg_PROGRAM}" --gtest_list_tests
        WORKING_DIRECTORY "${arg_WORKING_DIRECTORY}"
        OUTPUT_VARIABLE listing
        ERROR_VARIABLE listing
        RESULT_VARIABLE result
        TIMEOUT 600)

    get_filename_component(program_name "${arg_PROGRAM}" NAME)
    if(NOT result EQUAL 0)
        file(REMOVE "${arg_GROUPS_FILE}")
        set(name "${arg_PREFIX}listing")
        add_test("${name}" "${arg_CMAKE}" -E echo
                 "${program_name} --gtest_list_tests failed (${result}):\n${listing}")
        set_tests_properties("${name}" PROPERTIES WILL_FAIL TRUE)
        return()
    endif()

    set(property_text "")
    foreach(value IN LISTS arg_PROPERTIES)
        string(APPEND property_text " [==[${value}]==]")
    endforeach()
    set(tests "")
    string(REPLACE "\n" ";" lines "${listing}")
    foreach(line IN LISTS lines)
        # A group's line is its name and a dot, at the start of the line; its cases follow
        # indented.
        if(NOT line MATCHES "^([A-Za-z0-9_/]+)\\.( |$)")
            continue()
        endif()
        set(group "${CMAKE_MATCH_1}")
        set(name "${arg_PREFIX}${group}")
        set(command "")
        foreach(part IN LISTS arg_EMULATOR ITEMS "${arg_PROGRAM}" "--gtest_filter=${group}.*")
            string(APPEND command " [==[${part}]==]")
        endforeach()
        if(arg_REPORT_FOLDER)
            string(REPLACE "/" "_" report "${group}")
            string(APPEND command " [==[--gtest_output=xml:${arg_REPORT_FOLDER}/${report}.xml]==]")
        endif()
        string(APPEND tests "add_test([==[${name}]==]${command})\n"
            "set_tests_properties([==[${name}]==] PROPERTIES WORKING_DIRECTORY "
            "[==[${arg_WORKING_DIRECTORY}]==]${property_text})\n")
    endforeach()
    file(WRITE "${arg_GROUPS_FILE}" "${tests}")
endfunction()
