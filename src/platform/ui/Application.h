#pragma once

#include <QApplication>

#include <memory>

/// Makes the application of the windows. Where Qt can reach no window system (no display named, one that does not
/// answer, no platform named, one that is not installed or that gives up), it would abort with its own English advice:
/// the program says instead, in French, that the window cannot open and why, gives Qt's reasons below, and ends with
/// status 1. A window system that starts without a screen is told the same way, and leaves no application. Whatever
/// else Qt says meanwhile is passed on once the application is made. `argc` must outlive the application.
std::unique_ptr<QApplication> makeApplication(int& argc, char** argv);
