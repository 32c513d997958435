// kin_resource_list: every file the two programs open from the resource folder, one a line,
// relative to the launcher's folder, from the names the programs themselves use. The package's
// check compares it with the package's contents.
#include <cstdio>
#include <set>
#include <string>

#include "ResourceNames.h"
#include "Resources.h"
#include "TitleLayout.h"

int main() {
    std::set<std::string> files;
    for (const QString& p : {kin::launcher::kSimulatorPath, kin::launcher::kBackgroundPicture,
                             kin::launcher::kIconPicture, kin::launcher::kHandPicture})
        files.insert(p.toStdString());
    // The title window's picture pages at each layout scale.
    for (float scale : {1.0f, 0.78125f, 1.125f}) {
        kin::launcher::TitleLayout layout;
        kin::launcher::ApplyScreenScale(layout, scale);
        files.insert(layout.picSobrePicture);
        files.insert(layout.picRecomPicture);
    }
    const std::string folder = std::string(kin::kResourceFolderName) + "/";
    files.insert(folder + kin::kNotesFile);
    files.insert(folder + kin::kWorksheetFile);
    for (kin::SceneKind kind : {kin::SceneKind::Solid, kin::SceneKind::Liquid, kin::SceneKind::Gas}) {
        files.insert(folder + kin::windowDocuments(kind).exampleReport);
        for (kin::CompanionEntry entry : {kin::CompanionEntry::FinPre, kin::CompanionEntry::FinTeo,
                                          kin::CompanionEntry::FinProp, kin::CompanionEntry::FinGuia})
            files.insert(folder + kin::companionDocument(kind, entry));
    }
    for (const std::string& f : files) std::printf("%s\n", f.c_str());
    return 0;
}
