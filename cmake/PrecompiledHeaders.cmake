# The Qt, GoogleTest and standard headers most of our sources include, compiled once per target
# instead of once per source file. Not for targets read by clang-tidy, which parses each source on
# its own.
option(VUEKIT07_PRECOMPILED_HEADERS "Compile the most used headers once per target" ON)

set(VUEKIT07_COMMON_HEADERS <memory> <functional> <QtCore/QByteArray> <QtCore/QList> <QtCore/QObject>
                            <QtCore/QPointer> <QtCore/QSize> <QtCore/QString> <QtGui/QImage>
                            <QtWidgets/QApplication> <QtWidgets/QWidget>)

function(vuekit07_precompile_headers target)
  if(NOT VUEKIT07_PRECOMPILED_HEADERS)
    return()
  endif()
  get_target_property(tidy ${target} CXX_CLANG_TIDY)
  if(tidy)
    return()
  endif()
  target_precompile_headers(${target} PRIVATE ${VUEKIT07_COMMON_HEADERS} ${ARGN})
endfunction()
