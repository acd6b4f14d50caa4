#pragma once

#include <QDate>

class Base;
class User;

/// Brings a base of an older schema to Version_Base, then shows the user what was done. It is one transaction: when
/// it throws, the base is as it was and nothing has been shown. A base of this version or a later one is left alone.
void Base_Mise_Niveau(Base& base, User& user, QDate today);
