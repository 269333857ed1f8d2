// SPDX-License-Identifier: GPL-3.0-or-later
#include "certificate_support.h"
#include "screen_driver.h"
#include "support/file_size_limit.h"

#include "ui/certificate_printing.h"

#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

using namespace velmora;
using namespace velmora::testing;

namespace {
QByteArray Document(int size)
{
    QByteArray bytes(size, 'x');
    bytes.prepend("%PDF-1.4\n");
    return bytes;
}

QStringList Files_in(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

// What the system says when a file cannot be made in the folder.
QString Reason_for_creating_in(const QString& folder)
{
    const QByteArray probe = QDir(folder).filePath(QStringLiteral("probe")).toLocal8Bit();
    const int fd = ::open(probe.constData(), O_CREAT | O_WRONLY | O_EXCL, 0644);
    if (fd >= 0) {
        ::close(fd);
        ::unlink(probe.constData());
        return {};
    }
    return QString::fromLocal8Bit(std::strerror(errno));
}

} // namespace

// /dev/full accepts the open, but every write to it fails with ENOSPC, so the text Write_whole
// returns must be exactly the system's text for that errno.
TEST(Certificate_saving, writes_to_a_full_device_report_the_systems_reason)
{
    QFile full(QStringLiteral("/dev/full"));
    ASSERT_TRUE(full.open(QIODevice::WriteOnly));
    const QString why = ui::Write_whole(full, Document(100000));
    EXPECT_EQ(why, QString::fromLocal8Bit(std::strerror(ENOSPC)));
}

// A limit is put on the process and then a document larger than it is saved. The save must fail
// with the system's EFBIG text, and the part already written must not remain in the folder.
TEST(Certificate_saving, a_write_that_fails_halfway_leaves_no_file_and_says_why)
{
    QTemporaryDir folder;
    QString why;
    {
        // The limit lives only inside this block, so the file listing and checks below run after
        // it has gone.
        const File_size_limit limit(40960);
        const ui::Saved_file saved
            = ui::Save_new_pdf(folder.path(), QStringLiteral("Velmora certificate"), Document(100000));
        // An empty path in the result is how Save_new_pdf reports that no file was kept.
        EXPECT_TRUE(saved.file.isEmpty());
        why = saved.error;
    }
    EXPECT_EQ(why, QString::fromLocal8Bit(std::strerror(EFBIG)));
    // On failure, the names of whatever files were left are printed, which shows any stray hidden
    // temporary.
    EXPECT_TRUE(Files_in(folder.path()).isEmpty()) << Files_in(folder.path()).join(QLatin1Char(',')).toStdString();
}

// Saving three times with the same stem must not overwrite anything. The first save takes the bare
// name and later ones get " (2)" and " (3)" before the extension.
TEST(Certificate_saving, saves_in_the_same_second_keep_every_file)
{
    QTemporaryDir folder;
    const QString stem = QStringLiteral("Velmora certificate 2026-12-12 21-30-00");
    QStringList files;
    for (int i = 0; i < 3; ++i) {
        // Sizes 1000, 1001 and 1002 give each save different bytes, so a file holding another
        // save's content fails the read-back below.
        const ui::Saved_file saved = ui::Save_new_pdf(folder.path(), stem, Document(1000 + i));
        ASSERT_TRUE(saved.error.isEmpty()) << saved.error.toStdString();
        files << QFileInfo(saved.file).fileName();
    }
    EXPECT_EQ(files,
        QStringList(
            { stem + QStringLiteral(".pdf"), stem + QStringLiteral(" (2).pdf"), stem + QStringLiteral(" (3).pdf") }));
    // Each holds what was saved into it, whole, and nothing else is left.
    EXPECT_EQ(Files_in(folder.path()).size(), 3);
    for (int i = 0; i < 3; ++i) {
        QFile f(QDir(folder.path()).filePath(files[i]));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), Document(1000 + i));
    }
}

// Save_new_pdf must create a missing folder, including missing parents, and must report the
// system's reason when it cannot create a file in an existing folder.
TEST(Certificate_saving, a_missing_folder_is_made_and_an_unwritable_one_says_why)
{
    QTemporaryDir home;
    const QString missing = QDir(home.path()).filePath(QStringLiteral("Documents/Certificates"));
    // Neither Documents nor Certificates exists under the temporary home, so both must be created
    // before c.pdf is written there.
    const ui::Saved_file made = ui::Save_new_pdf(missing, QStringLiteral("c"), Document(10));
    EXPECT_EQ(made.file, QDir(missing).filePath(QStringLiteral("c.pdf")));

    // A folder no one may write in, even the superuser.
    QString locked = QDir(home.path()).filePath(QStringLiteral("locked"));
    QDir().mkpath(locked);
    // Owner read and search only. Without write permission, creating a file in the folder fails
    // for an ordinary user.
    QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    // When the probe still succeeds, as it does for a user who bypasses mode bits, the test
    // switches to /sys. The assertion below stops the test if even that accepts a new file.
    if (Reason_for_creating_in(locked).isEmpty())
        locked = QStringLiteral("/sys");
    const QString reason = Reason_for_creating_in(locked);
    ASSERT_FALSE(reason.isEmpty());
    const ui::Saved_file refused = ui::Save_new_pdf(locked, QStringLiteral("c"), Document(10));
    EXPECT_TRUE(refused.file.isEmpty());
    // The system's reason only has to appear somewhere in the error, so extra wording around it is
    // allowed.
    EXPECT_TRUE(refused.error.contains(reason)) << refused.error.toStdString() << " / " << reason.toStdString();
    EXPECT_FALSE(QFile::exists(QDir(locked).filePath(QStringLiteral("c.pdf"))));
    // The original path is used here because locked may now name /sys. This gives the owner write
    // permission back before the temporary home is removed.
    QFile::setPermissions(QDir(home.path()).filePath(QStringLiteral("locked")),
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

TEST(Certificate_saving, without_a_home_folder_the_message_says_there_is_no_documents_folder)
{
    // HOME is put back straight after the lookup, before any check runs, so later code in this
    // test and other tests see the real value.
    const QByteArray home = qgetenv("HOME");
    qunsetenv("HOME");
    const QString folder = ui::Documents_folder();
    qputenv("HOME", home);
    EXPECT_TRUE(folder.isEmpty()) << folder.toStdString();

    Screen_driver d;
    Open_certificate(d, "Bridge_Trouble_with_Voltmeter", 100, 100);
    // The empty folder from the lookup is passed on. The message must speak of no documents folder
    // and must not show a made-up path ending in /Documents.
    const ui::Print_result result = ui::Save_certificate(d.app().certificate().form(), folder,
        QDateTime::currentDateTime(), QStringLiteral("No printer is available."));
    EXPECT_EQ(result.outcome, Print_outcome::Failed);
    EXPECT_TRUE(result.message.contains(QStringLiteral("no documents folder"))) << result.message.toStdString();
    EXPECT_FALSE(result.message.contains(QStringLiteral("/Documents")));
}

TEST(Certificate_saving, a_full_disk_while_printing_gives_the_certificate_back_with_the_reason)
{
    Screen_driver d;
    Open_certificate(d, "Fullwave_Trouble_with_Voltmeter", 90, 100);
    // This snapshot of certificate names lets the test prove that the failed print added nothing.
    const QStringList before = Saved_certificates();
    QTest::keyClicks(Name_box(d), QStringLiteral("Sam"));
    {
        // The limit covers only the click that prints. It is gone before the message is inspected.
        const File_size_limit limit(4096);
        d.click(Control::OK_to_print_certificate);
    }
    auto* message = qobject_cast<QMessageBox*>(Message("Certificate_not_saved_message"));
    ASSERT_NE(message, nullptr);
    EXPECT_TRUE(message->text().contains(QString::fromLocal8Bit(std::strerror(EFBIG))))
        << message->text().toStdString();
    EXPECT_EQ(Saved_certificates(), before);
    // Files_in also counts hidden files. The counts therefore match only if no leftover temporary
    // joined the certificates that were there before.
    EXPECT_TRUE(Files_in(Documents()).size() == before.size());
    // After the failure the certificate and its OK button stay up, so the student can try again.
    EXPECT_TRUE(d.app().certificate().isVisible());
    EXPECT_FALSE(d.find(Control::OK_to_print_certificate)->isHidden());
    Close_messages();
}

TEST(Certificate_saving, a_folder_that_cannot_be_made_reports_the_systems_reason)
{
    QTemporaryDir home;
    // A plain file is made so that it can stand in the middle of a path where a folder is needed.
    QFile file(QDir(home.path()).filePath(QStringLiteral("a file")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    struct Case {
        const char* what;
        QString folder;
        int reason;
    };
    // Each path fails at a different step on the way. A component of 300 'n' characters must give
    // ENAMETOOLONG, and a path through a regular file must give ENOTDIR.
    const Case cases[] = {
        { "a name of 300 bytes on the way",
            QDir(home.path()).filePath(QString(300, QLatin1Char('n')) + QStringLiteral("/Documents")), ENAMETOOLONG },
        { "a file on the way", QDir(home.path()).filePath(QStringLiteral("a file/Documents")), ENOTDIR },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ui::Saved_file saved = ui::Save_new_pdf(c.folder, QStringLiteral("c"), Document(10));
        EXPECT_TRUE(saved.file.isEmpty());
        // Save_new_pdf returns the bare system text, with no wording of its own around it.
        EXPECT_EQ(saved.error, QString::fromLocal8Bit(std::strerror(c.reason)));
    }
    // The student reads it in the message.
    Screen_driver d;
    Open_certificate(d, "Bridge_Trouble_with_Voltmeter", 100, 100);
    // Save_certificate wraps the same reason for the student as "cannot be written: <reason>.",
    // checked here with the too-long name.
    const ui::Print_result result = ui::Save_certificate(d.app().certificate().form(), cases[0].folder,
        QDateTime::currentDateTime(), QStringLiteral("No printer is available."));
    EXPECT_EQ(result.outcome, Print_outcome::Failed);
    EXPECT_TRUE(result.message.contains(QStringLiteral("cannot be written: File name too long.")))
        << result.message.toStdString();
}

// A save killed after its temporary was complete leaves it, hidden, beside
// the certificates; the next save clears it away once no copy of the program
// running now can be writing it.
TEST(Certificate_saving, a_temporary_left_by_a_killed_save_is_swept_when_older_than_the_program)
{
    QTemporaryDir folder;
    // This is one hour before now, a time that is taken as older than the running program.
    const QDateTime long_ago = QDateTime::currentDateTime().addSecs(-3600);
    // Writes a 5009-byte document under the given name and, when the time given is valid, sets its
    // modification time to that time.
    const auto make = [&](const QString& name, const QDateTime& changed) {
        QFile f(QDir(folder.path()).filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(Document(5000));
        f.flush(); // its time is set after its last write
        if (changed.isValid()) {
            ASSERT_TRUE(f.setFileTime(changed, QFileDevice::FileModificationTime));
        }
    };
    // Only this name should be swept. It has the hidden temporary form of a certificate name and
    // an old time.
    const QString killed = QStringLiteral(".Velmora certificate 2026-12-01 10-11-12.a1B2c3.part");
    // This temporary keeps the current time, so a copy of the program could still be writing it,
    // and it must survive.
    const QString being_written = QStringLiteral(".Velmora certificate 2026-12-13 09-00-00.Zz9Yy8.part");
    // This file has the temporary form but not the certificate stem, so it belongs to something
    // else and must be left alone even though it is old.
    const QString someone_elses = QStringLiteral(".holiday photo.a1B2c3.part");
    // A finished certificate with an old time must never be swept.
    const QString a_certificate = QStringLiteral("Velmora certificate 2026-12-01 10-11-12.pdf");
    make(killed, long_ago);
    make(being_written, {});
    make(someone_elses, long_ago);
    make(a_certificate, long_ago);

    Screen_driver d;
    Open_certificate(d, "Bridge_Trouble_with_Voltmeter", 100, 100);
    // A fixed save time makes the new file's name predictable, so it can be listed in the expected
    // set below.
    const ui::Print_result result = ui::Save_certificate(d.app().certificate().form(), folder.path(),
        QDateTime(QDate(2026, 12, 13), QTime(9, 30)), QStringLiteral("No printer is available."));
    EXPECT_EQ(result.outcome, Print_outcome::Saved_as_file) << result.message.toStdString();
    QStringList left = Files_in(folder.path());
    QStringList expected = { being_written, someone_elses, a_certificate,
        QStringLiteral("Velmora certificate 2026-12-13 09-30-00.pdf") };
    // Both lists are sorted and joined so that the comparison ignores order and a failure prints
    // both sets readably.
    left.sort();
    expected.sort();
    EXPECT_EQ(left.join(QLatin1Char('|')).toStdString(), expected.join(QLatin1Char('|')).toStdString());
}
