#pragma once
// A work location in a temporary folder for the tests that need a data
// folder. Its files are copied from one that the installer's set-up makes
// once per test program, which is much quicker than building them each time.

#include <QString>
#include <QTemporaryDir>

class TestDataFolder {
public:
    // What the data folder holds; each state holds what the one before does.
    enum Contents {
        NoFolder,     // nothing: the work location is an empty folder
        EmptyFolder,  // the data folder, with no file in it
        Installed,    // the globals file and the templates in Bases/, as the set-up leaves them
        Started,      // and the work and users files copied from the templates
        Opened,       // those opened once by the start, which brought their structure up to date
    };

    explicit TestDataFolder(Contents contents = NoFolder);
    ~TestDataFolder();
    TestDataFolder(const TestDataFolder&) = delete;
    TestDataFolder& operator=(const TestDataFolder&) = delete;

    QString location() const;  // without a final separator
    QString folder() const;    // `<location>/Lumbrexo/HXR`
    QString file(const QString& name) const;

    // Adds what the data folder lacks of these contents; files there stay.
    void fill(Contents contents) const;
    static void fill(const QString& workLocation, Contents contents);

    // The three files open in the program's workspace, as the start leaves
    // them but without its checks and structure steps.
    void openWorkspace() const;
    static void openWorkspace(const QString& workLocation);

    // The program's current work location until this folder goes.
    void makeCurrent();

private:
    QTemporaryDir dir_;
    bool current_ = false;
    QString previous_;
};
