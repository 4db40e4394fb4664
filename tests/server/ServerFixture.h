/*
 * Gives each test a fresh server database in a temporary folder and a session opened on it. The
 * constructor resets the fault control, names the database in the environment, creates it and only
 * then opens the session, since opening depends on all of these.
 */
#pragma once

#include "client/ServerDatabase.h"
#include "client/VumZexControl.h"
#include "server/ZEXService.h"
#include "util/ConvertStr.h"

#include <QTemporaryDir>
#include <QTest>

/// An empty stand-in server, a connection of the test's own to it, and an open session.
struct ServerFixture
{
    ServerFixture()
    {
        zexcontrol::reset();
        const QString path = folder.filePath("server.db");
        qputenv("ZEX_STANDIN_DB", path.toUtf8());
        QVERIFY(database.create(path, {"127.0.0.1", 5000, "оператор", "пароль"}));
        QVERIFY(open());
    }

    bool open(const char *address = "127.0.0.1", unsigned port = 5000,
              const QString &login = "оператор", const QString &password = "пароль")
    {
        return service.Open(address, toServerText(login), toServerText(password), port);
    }

    // Members are destroyed in reverse order, so the session goes first and the folder last, when
    // nothing uses its files.
    QTemporaryDir folder;
    ServerDatabase database;
    ZEXService service;
};
