/*
 * Converts sample Jet bases in a test folder and checks the records, the copy kept of the original
 * and the state of the folder after a refusal, a failure or a kill. The usual path is to place one
 * file alone, announce the question and its answer to the scripted user, run the conversion, then
 * compare file names and bytes. Conversion keeps the version of the sample, so the first test
 * upgrades the result before it looks at the schema. The tests depend on the Jet samples being
 * present.
 */
#include "base/conversion.h"
#include "base/upgrade.h"
#include "engine/jet.h"
#include "schema/labels.h"
#include "support/SessionTest.h"
#include "support/jet_samples.h"
#include "support/old_bases.h"

#include <QDir>

#include <sys/wait.h>

#include <thread>

namespace {

using testing::ElementsAre;

// Used to find the page that holds a given byte, so it has to equal the page size of the samples,
// which is that of Jet 4.
constexpr qsizetype PageSize = 4096;

class Conversion : public SessionTest {
protected:
    void SetUp() override { SKIP_WITHOUT_JET_SAMPLES(); }

    /// Leaves this file alone in the folder.
    void place(const QByteArray& content)
    {
        // Copies kept by an earlier round go too. One left behind with other contents would push
        // the next copy to a numbered name.
        for (const QString& name : files())
            QFile::remove(path(name));
        writeFile("Livradois.mdb", content);
    }

    // Tells whether a base came back. Errors pass through as exceptions, so tests that expect one
    // wrap the call in errorOf or attempt.
    bool convert(Answer answer = Answer::Yes)
    {
        user.expectQuestion("Voulez-vous la convertir ?", answer);
        return Base_Conversion(file, session.Mot_De_Passe(), user).has_value();
    }

    Base open() { return Base(engine::Database::open(file, session.Mot_De_Passe())); }

    // The exact list of names catches a leftover copy as well as a missing file. Comparing inside
    // EXPECT_TRUE keeps the contents of a whole base out of a failure report.
    void expectUntouched(const QByteArray& content)
    {
        EXPECT_THAT(files(), ElementsAre("Livradois.mdb"));
        EXPECT_TRUE(readFile(file) == content);
    }

    const QString file = path("Livradois.mdb");
    const QString kept = path("Livradois (format Jet).mdb");
};

TEST_F(Conversion, EveryVersionReachesThePresentSchemaWithItsRecords)
{
    openNewBase(false);
    // The schema of a newly created base is the reference, so this test needs no edit when the
    // schema changes.
    const QStringList schema = schemaOf(base().database());
    session.detach();

    for (const QString version : {"01", "21", "30"}) {
        SCOPED_TRACE(version);
        place(jetSample("version-" + version));
        ASSERT_TRUE(convert());
        EXPECT_THAT(files(), ElementsAre("Livradois (format Jet).mdb", "Livradois.mdb"));
        EXPECT_TRUE(readFile(kept) == jetSample("version-" + version));

        Base converted = open();
        // Version 30 is the present one and brings no message. "01" is turned into a number first,
        // so the text looked for ends in "version 1".
        if (version != "30")
            user.expectMessage("Cette base en version " + toText(version.toInt()));
        Base_Mise_Niveau(converted, user, today);
        EXPECT_EQ(schemaOf(converted.database()), schema);

        const General general = converted.Table_General.all().first().value();
        EXPECT_EQ(general.VERSION_BASE, 30);
        EXPECT_THAT(general.NOTE.value().toStdString(), testing::EndsWith("\nSeconde ligne : œuvre à 5 €"));
        EXPECT_EQ(converted.Table_Archives.count(), 3);
        EXPECT_EQ(converted.Table_Communes.get(1).COMMUNE, "Égliseneuve-près-Billom");
        EXPECT_EQ(converted.Table_Communes.get(40000).CODE_INSEE, "2A004");
        EXPECT_EQ(converted.Table_Registres.count(), 3);
        EXPECT_EQ(converted.Table_Auteurs.get(2).NOM_AUTEUR, "Bénévole");

        const Collection collection = converted.Table_Collections.seek(IDX_COLLECTION_COTE, "6E312").value();
        EXPECT_EQ(collection.SUBDIVISION, "Sacré-Cœur");
        // The note has 299 times 21 characters plus 21, which makes 6300. Even at one byte each
        // that exceeds a page of 4096 bytes, so its parts must be joined in the right order.
        EXPECT_TRUE(collection.NOTE == QString("Registre très abîmé. ").repeated(299) + "Fin de la note, ici..");
        EXPECT_EQ(collection.DATE_CRE, DateTime({2012, 3, 4}));
        EXPECT_EQ(collection.DATE_MAJ, DateTime({2016, 8, 13}));
        EXPECT_EQ(collection.REFERENCE, "");
        EXPECT_EQ(converted.Table_Communes.get(40000).CODE_POSTAL, std::nullopt);
        EXPECT_TRUE(converted.Table_Collections.get(3).VALIDATION);
        EXPECT_FALSE(converted.Table_Collections.get(1).VALIDATION);

        const QString types[] = {"Baptêmes-Mariages-Sépultures", "Naissances-Mariages-Décès", "Mariages"};
        EXPECT_EQ(converted.Table_Vues.count(), 30);
        // Views 1 to 10 give index 0, 11 to 20 give 1 and 21 to 30 give 2, so each block of ten
        // has its own type.
        for (const Vue& vue : converted.Table_Vues.all())
            EXPECT_EQ(mCorbelune::Type_Acte_Libelle(converted, vue.NO_TYPE_ACTE), types[(vue.NO_VUE - 1) / 10]);
    }
}

TEST_F(Conversion, ReusesOnlyTheCopyOfTheSameFileThatAnInterruptedOneKept)
{
    place(jetSample("version-30"));
    // Written after place(), which would have removed it. Having the same bytes as the base, it is
    // reused and no second copy appears.
    writeFile("Livradois (format Jet).mdb", jetSample("version-30"));
    EXPECT_TRUE(convert());
    EXPECT_THAT(user.lastQuestion.text.toStdString(), testing::HasSubstr("\"Livradois (format Jet).mdb\""));
    EXPECT_THAT(files(), ElementsAre("Livradois (format Jet).mdb", "Livradois.mdb"));
    EXPECT_TRUE(readFile(kept) == jetSample("version-30"));
    EXPECT_EQ(open().Table_Vues.count(), 30);

    place(jetSample("version-30"));
    // Under the same name but with other contents, the file must survive, and the original is kept
    // under the next number.
    writeFile("Livradois (format Jet).mdb", "une autre base");
    EXPECT_TRUE(convert());
    EXPECT_THAT(user.lastQuestion.text.toStdString(), testing::HasSubstr("\"Livradois (format Jet 2).mdb\""));
    EXPECT_EQ(readFile(kept), "une autre base");
    EXPECT_TRUE(readFile(path("Livradois (format Jet 2).mdb")) == jetSample("version-30"));
}

TEST_F(Conversion, LeavesTheFileAloneWhenDeclinedOrImpossible)
{
    const QByteArray sound = jetSample("version-30");
    place(sound);
    EXPECT_FALSE(convert(Answer::No));
    expectUntouched(sound);

    // No room for the new base, then none for the copy.
    for (const qint64 room : {qint64(50'000), qint64(sound.size() - 1)}) {
        // The limit lasts for one round. In the second round it is a single byte short of the size
        // of the original, so a full copy cannot fit.
        const FullDisc full(room);
        EXPECT_THAT(errorOf([&] { convert(); }), testing::AnyOf(Error::DiscFull, Error::InputOutput));
        expectUntouched(sound);
    }
    // Held until the end of the test, and taken after the rounds on a full disc so that it cannot
    // cause their errors.
    const engine::FileLock otherProgram(file);
    EXPECT_EQ(errorOf([&] { convert(); }), Error::InUse);
    expectUntouched(sound);
}

TEST_F(Conversion, RefusesForeignAndDamagedFiles)
{
    const QByteArray sound = jetSample("version-30");
    const auto withoutPageOf = [&](QByteArrayView text) {
        const qsizetype at = sound.lastIndexOf(text);
        EXPECT_GT(at, 0);
        // Dividing and multiplying rounds down to the start of the page: offset 10000 gives 8192.
        // The whole page is then filled with zeros, while the size of the file stays the same.
        return QByteArray(sound).replace(at / PageSize * PageSize, PageSize, QByteArray(PageSize, 0));
    };
    // One bit of the name NO_AUTEUR on the page that describes the authors, which alone has NOM_AUTEUR.
    const auto withAuthorKeyRenamed = [&] {
        const auto utf16 = [](const char* name) {
            // Two bytes for each char is right for ASCII names only. The bytes are copied before
            // the temporary QString goes.
            return QByteArray(reinterpret_cast<const char*>(QString(name).utf16()), 2 * qstrlen(name));
        };
        const qsizetype page = sound.lastIndexOf(utf16("NOM_AUTEUR")) / PageSize * PageSize;
        const qsizetype at = sound.indexOf(utf16("NO_AUTEUR"), page);
        EXPECT_LT(at, page + PageSize);
        QByteArray damaged = sound;
        // The low byte of "N", 0x4E, becomes 0x4F, so the column is now called OO_AUTEUR and the
        // page is otherwise intact.
        damaged[at] = char(damaged[at] ^ 1);
        return damaged;
    };
    // An empty detail means that the general message stands alone. The text of the note is given
    // with its length, 17 bytes, because a plain C string would end at the first zero byte.
    const std::tuple<const char*, QByteArray, QString> cases[] = {
        {"another program's", jetSample("autre"), "La table \"Général\" n'existe pas dans la base."},
        {"a header alone", sound.first(100), ""},
        {"cut short", sound.first(sound.size() / 2), ""},
        {"rows lost", withoutPageOf("Abergement"), ""},
        {"the end of a note lost", withoutPageOf(QByteArrayView("R\0e\0g\0i\0s\0t\0r\0e\0 ", 17)), ""},
        {"a column renamed", withAuthorKeyRenamed(), "Le champ \"NO_AUTEUR\" n'existe pas dans la table \"Auteurs\"."},
    };
    for (const auto& [what, content, detail] : cases) {
        SCOPED_TRACE(what);
        place(content);
        // The file must still be recognised as Jet, so that the refusal comes from reading its
        // contents.
        EXPECT_TRUE(engine::isJetFile(file));
        const auto error = attempt([&] { convert(); });
        const QString message = "La base Livradois.mdb n'a pas un format connu ou elle est détériorée.";
        EXPECT_EQ(error ? error->text() : "", detail.isEmpty() ? message : message + u'\n' + detail);
        expectUntouched(content);
    }
}

TEST_F(Conversion, AKillAtAnyMomentLosesNothing)
{
    const QByteArray sound = jetSample("version-30");
    bool converted = false;
    // The delay grows by an eighth each round, 1000, 1125, then 1265 microseconds, so kills fall
    // closely together early on. The loop ends once a conversion gets through.
    for (std::chrono::microseconds delay(1000); !converted && delay < std::chrono::minutes(1); delay += delay / 8) {
        place(sound);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        // _exit ends the child without running the exit handlers inherited from the test program.
        // Its status is 0 when the conversion raised no error.
        if (child == 0)
            _exit(errorOf([&] { convert(); }) != 0);
        std::this_thread::sleep_for(delay);
        // The child may have ended already. Its process number stays reserved until waitpid, so
        // the signal cannot reach another process.
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) || WEXITSTATUS(status) == 0);

        converted = readFile(file) != sound;
        // As soon as the copy has its name or the base has been replaced, the copy must be
        // complete. A kill between these steps must not leave half a copy.
        if (converted || QFile::exists(kept)) {
            EXPECT_TRUE(readFile(kept) == sound);
        }
    }
    EXPECT_EQ(open().Table_Vues.count(), 30);
}

} // namespace
