/*
 * Builds the free-coins rows once, at Start, from the cached promoted apps. Apps stored as
 * Removed, which is also what a claim in GameElement sets, get no row.
 */
#include "game/ui/menu/FreeCoinBox.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Platform.h"
#include "game/services/DataManager.h"
#include "game/services/PromotedApps.h"

namespace GameScripts {

void FreeCoinBox::Start() {
    if (!Content || !rowTemplate) return;
    const auto ownPackage = engine::Platform::config().applicationId;
    for (const AppInfo& app : PromotedApps::Candidates(DataManager::GetCachedAds(), ownPackage)) {
        if (DataManager::GetAppState(app.PackageName) == AppInstallSate::Removed) continue;
        // The index counts rows built, not apps seen, so a skipped app leaves no gap: of three
        // apps with the second removed, the third gets index 1.
        GameElement* row = rowTemplate(&Content->transform(), rows.size());
        if (!row) continue;
        row->transform().SetLocalScale({1, 1});
        row->SetInfo(app.Name, app.Description, app.IconURL, app.Gold, app.URL, app.PackageName);
        rows.emplace_back(row);
    }
}

}  // namespace GameScripts
