#pragma once

#include <QStringList>

#include <sys/types.h>

/// The user whom AsOrdinaryUser becomes, whose files the superuser makes for a test of another user's files.
inline constexpr uid_t Nobody = 65534;

/// Takes away the superuser's right to read and write anything while it lives, as an ordinary user has none: what
/// depends on rights is tried as a user who lacks them, whoever runs the tests. The superuser gives the folders named,
/// with what they hold, to nobody, then becomes nobody, real user too, whom access() asks of, and is himself again
/// after. Any other user stays as he is.
class AsOrdinaryUser {
public:
    explicit AsOrdinaryUser(const QStringList& folders = {});
    ~AsOrdinaryUser();
    Q_DISABLE_COPY_MOVE(AsOrdinaryUser)

private:
    uid_t m_user;
};
