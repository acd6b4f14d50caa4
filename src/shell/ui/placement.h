#pragma once

class QWidget;
class Settings;

/// Gives a window the place it had when the program last ended, kept within a screen that exists today.
void Placement_Lecture(QWidget& window, const Settings& settings);

/// Remembers the place of a window, unless it is minimised.
void Placement_Ecriture(const QWidget& window, Settings& settings);
