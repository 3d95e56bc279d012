# Installs the build into a fresh staging root, as `make install DESTDIR=...` does, and checks
# that what a desktop reads passes its validators and that the programs run from there alone.
# -DBUILD=<build tree> -DSTAGE=<staging root>
file(REMOVE_RECURSE ${STAGE})
set(ENV{DESTDIR} ${STAGE})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix /usr
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

set(root ${STAGE}/usr)
set(id io.github.octaro.Octaro)
foreach(file bin/octaro bin/quillet share/applications/${id}.desktop
             share/icons/hicolor/scalable/apps/${id}.svg share/metainfo/${id}.metainfo.xml
             share/octaro/examples/scripts/checksum.q)
    if(NOT EXISTS ${root}/${file})
        message(FATAL_ERROR "not installed: ${file}")
    endif()
endforeach()

function(must_pass what)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE out
                    ERROR_VARIABLE out)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "${what} failed (${result}):\n${out}")
    endif()
    message(STATUS "${what}: ${out}")
endfunction()

must_pass("desktop-file-validate" desktop-file-validate ${root}/share/applications/${id}.desktop)
must_pass("appstreamcli" appstreamcli validate --no-net ${root}/share/metainfo/${id}.metainfo.xml)
# the installed programs, away from the source and build trees
must_pass("octaro --version" ${root}/bin/octaro --version)
file(GLOB scripts ${root}/share/octaro/examples/scripts/*.q)
foreach(script ${scripts})
    must_pass("quillet check ${script}" ${root}/bin/quillet check
              --ext ${root}/share/octaro/examples/scripts/Externals ${script})
endforeach()
