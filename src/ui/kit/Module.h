#pragma once

class QQmlEngine;

namespace brenvala::ui::kit {

// Makes the module "Brenvala" importable in an engine (the app's, a test's). The
// executable links brenvala_uiplugin and has Q_IMPORT_QML_PLUGIN(BrenvalaPlugin) in one
// of its files.
void voorberei(QQmlEngine &engine);

} // namespace brenvala::ui::kit
