# The window version's click response: one click that lays a tile, with the computer's answer
# and the repaint of the table window. Built only with the window version.
if(TARGET dominoes_ui)
  find_package(Qt6 REQUIRED COMPONENTS Widgets Test)
  add_executable(dominoes_click_bench ${CMAKE_CURRENT_LIST_DIR}/ClickResponseBench.cpp)
  target_link_libraries(dominoes_click_bench PRIVATE
    dominoes_ui Qt6::Test benchmark::benchmark dominoes_warnings)
endif()
