# WebAssembly on the project's own runtime, the module of wasi, with a page
# of its own that is its host (web/): opened in headless Chromium, from a
# server of the tests' own on 127.0.0.1 (tests/checks/web/).
include_guard(GLOBAL)

# The page's cases, each in the browser driven by playwright-core (from the
# preset's setup step), and its run with Chromium alone, as the release
# tries the file.
function(count_web_tests preset)
  set(folder ${count_platforms_dir}/${preset})
  set(tests)
  foreach(case IN ITEMS output short_writes byte_by_byte takes_nothing no_room room_for_12)
    add_test(NAME ${preset}.${case}
      COMMAND ${count_tool_node} ${PROJECT_SOURCE_DIR}/tests/checks/web/page-test.mjs ${count_tool_chromium} ${folder} ${case})
    list(APPEND tests ${preset}.${case})
  endforeach()
  add_test(NAME ${preset}.chromium_alone
    COMMAND ${count_tool_node} ${PROJECT_SOURCE_DIR}/tests/checks/web/try-page.mjs ${count_tool_chromium} ${folder})
  list(APPEND tests ${preset}.chromium_alone)
  set_tests_properties(${tests} PROPERTIES TIMEOUT 60)
  count_needs_build(${preset} ${tests})
endfunction()

# The page, its host and the module, with README.txt and LICENSE.txt in
# CR LF, flat: unpacked, the folder is the page's.
function(count_web_pack out)
  count_pack_flat_zip(${out} web.txt README.txt LICENSE.txt)
endfunction()

# The unpacked page, in Chromium alone, as the test chromium_alone opens the
# build's: it needs no setup step.
function(count_web_try preset build file work variable)
  count_try_step(${variable} ${preset} ${file} ${work} UNPACK
    ${count_tool_node} ${PROJECT_SOURCE_DIR}/tests/checks/web/try-page.mjs ${count_tool_chromium} ${work}/unpacked)
  return(PROPAGATE ${variable})
endfunction()
