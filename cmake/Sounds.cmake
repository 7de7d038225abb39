# Synthesises every recipe below data/ into the same place below the build's sounds folder.

tb_library(tb_synth tools/synth)
# Its own copy of the one engine source that it needs: a change to the engine must not remake every sound.
target_sources(tb_synth PRIVATE ${PROJECT_SOURCE_DIR}/engine/core/strings.cpp)
tb_program(tollbastion-synth tools/synth tb_synth)

file(GLOB_RECURSE recipes CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/data ${PROJECT_SOURCE_DIR}/data/*.sound)
foreach(recipe ${recipes})
  string(REGEX REPLACE "\\.sound$" ".wav" wav ${PROJECT_BINARY_DIR}/sounds/${recipe})
  add_custom_command(OUTPUT ${wav}
    COMMAND tollbastion-synth ${PROJECT_SOURCE_DIR}/data/${recipe} ${wav}
    DEPENDS tollbastion-synth ${PROJECT_SOURCE_DIR}/data/${recipe})
  list(APPEND wavs ${wav})
endforeach()
add_custom_target(tb_sounds DEPENDS ${wavs})
add_dependencies(tb_common tb_sounds)
