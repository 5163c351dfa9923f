# The browser build links the libraries tools/web/build-deps.sh built, by path through their imported
# targets (a bare -lSDL2_mixer would make emscripten fetch a port). Their static-only packages name their
# targets ...-static; the plain names the project uses point at those.
foreach(lib SDL2_ttf SDL2_mixer SDL2_image)
  if(NOT TARGET ${lib}::${lib} AND TARGET ${lib}::${lib}-static)
    add_library(${lib}::${lib} INTERFACE IMPORTED)
    set_target_properties(${lib}::${lib} PROPERTIES INTERFACE_LINK_LIBRARIES ${lib}::${lib}-static)
  endif()
endforeach()

# The page: the game's content and its two fonts preloaded into the virtual file system, the data folder
# on IndexedDB, the shell, the page script, the manifest, the service worker and the icons beside it.
function(fivefold_web_page target)
  set(web ${PROJECT_SOURCE_DIR}/web)
  set(fonts /usr/share/fonts/truetype/dejavu)
  # emcc's JavaScript tools find their node modules (acorn) through Debian's folder.
  set_target_properties(${target} PROPERTIES SUFFIX ".html"
    CXX_LINKER_LAUNCHER "${CMAKE_COMMAND};-E;env;NODE_PATH=/usr/share/nodejs")
  target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/app/WebPage.cpp)
  target_link_options(${target} PRIVATE
    -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=67108864 -sTOTAL_STACK=1048576
    -sMINIFY_HTML=0 -sENVIRONMENT=web -lidbfs.js
    # Settings with a $ in them, which CMake would escape twice: SDL's audio needs two functions of
    # emscripten's library that the link would otherwise leave out.
    "SHELL:@${web}/link.rsp"
    -sEXPORTED_FUNCTIONS=_main,_fivefold_dump,_fivefold_visible,_fivefold_back,_fivefold_frame_stats
    -sEXPORTED_RUNTIME_METHODS=UTF8ToString,FS
    "SHELL:--shell-file ${web}/shell.html" "SHELL:--pre-js ${web}/pre.js"
    "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/content@/content"
    "SHELL:--preload-file ${fonts}/DejaVuSans.ttf@${fonts}/DejaVuSans.ttf"
    "SHELL:--preload-file ${fonts}/DejaVuSans-Bold.ttf@${fonts}/DejaVuSans-Bold.ttf")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${web}/shell.html ${web}/pre.js ${web}/link.rsp)
  set(out $<TARGET_FILE_DIR:${target}>)
  foreach(file manifest.webmanifest icon.svg icon-maskable.svg)
    add_custom_command(TARGET ${target} POST_BUILD COMMAND ${CMAKE_COMMAND} -E copy_if_different ${web}/${file} ${out}/${file})
  endforeach()
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${out}/fivefold.html ${out}/index.html
    COMMAND ${CMAKE_COMMAND} -DSOURCE=${web}/sw.js.in -DOUT_DIR=${out} -P ${web}/StampWorker.cmake)
endfunction()
