// The main of a benchmark program that draws: a Qt GUI application on the
// offscreen platform unless one is chosen, with settings in a folder of its
// own so that the user's settings never change what is measured.
#pragma once

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QTemporaryDir>

// Programs that show windows name QApplication as the application class.
#define DAYWRIGHT_GUI_BENCHMARK_MAIN() DAYWRIGHT_BENCHMARK_MAIN_WITH(QGuiApplication)
#define DAYWRIGHT_BENCHMARK_MAIN_WITH(ApplicationClass)                                  \
  int main(int argc, char** argv) {                                                      \
    QTemporaryDir home;                                                                  \
    qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());                               \
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen"); \
    ApplicationClass app(argc, argv);                                                    \
    benchmark::Initialize(&argc, argv);                                                  \
    benchmark::RunSpecifiedBenchmarks();                                                 \
    benchmark::Shutdown();                                                               \
    return 0;                                                                            \
  }
