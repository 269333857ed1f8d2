// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/lab_server.h"
#include "record/results_setup.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace velmora::testing {
namespace {

TEST(Connection_options, a_service_name_or_a_connection_string_with_a_timeout)
{
    // Each case pairs a configured server text with the connection options expected from it.
    const struct {
        const char* configured;
        const char* options;
    } cases[] = {
        { "physics-lab", "service=physics-lab connect_timeout=5" },
        { "host=lab-db dbname=velmora", "host=lab-db dbname=velmora connect_timeout=5" },
        { " host=lab-db connect_timeout = 20 ", "host=lab-db connect_timeout = 20" },
    };
    // A bare word becomes a service name; key=value text is kept. Both get connect_timeout=5
    // unless they already set one. The outer spaces are trimmed, and the third case shows that a
    // timeout written with spaces still counts as set.
    for (const auto& c : cases)
        EXPECT_EQ(record::Connection_options(QString::fromLatin1(c.configured)), QString::fromLatin1(c.options))
            << c.configured;
}

TEST(Configured_results_server, the_command_line_wins_over_the_system_settings)
{
    QTemporaryDir system;
    // System settings are read from a temporary folder, so no real machine setting takes part.
    QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, system.path());
    EXPECT_EQ(record::Configured_results_server(QString()), QString()); // nothing configured: no server

    ASSERT_TRUE(QDir(system.path()).mkpath(QStringLiteral("Velmora")));
    QFile conf(system.path() + QStringLiteral("/Velmora/Velmora.conf"));
    ASSERT_TRUE(conf.open(QIODevice::WriteOnly));
    // The server is set in the results group of Velmora/Velmora.conf.
    conf.write("[results]\nserver=\"host=lab-db dbname=velmora user=lab_machine\"\n");
    conf.close();
    EXPECT_EQ(record::Configured_results_server(QString()),
        QStringLiteral("host=lab-db dbname=velmora user=lab_machine"));
    // A non-empty argument wins over the file and is trimmed.
    EXPECT_EQ(record::Configured_results_server(QStringLiteral(" physics-lab ")), QStringLiteral("physics-lab"));
}

TEST(Waiting_results_text, says_how_many_results_wait_with_the_plural_right)
{
    // With nothing waiting the text is empty; a count of 1 takes the singular.
    EXPECT_EQ(record::Waiting_results_text(0), QString());
    EXPECT_EQ(record::Waiting_results_text(1), QStringLiteral("1 result waiting to be sent to the class server"));
    EXPECT_EQ(record::Waiting_results_text(3), QStringLiteral("3 results waiting to be sent to the class server"));
}

} // namespace
} // namespace velmora::testing
