#pragma once

#include "core/lewendig/LewendigKlient.h"
#include "core/lewendig/LewendigStore.h"
#include "platform/linux/geheime/SecretServiceStoor.h"
#include "platform/linux/toestel/LinuxToestel.h"
#include "platform/linux/voorkeure/LinuxVoorkeure.h"
#include "shell/AppToestand.h"
#include "stores/HistoryStore.h"
#include "stores/ProfielStore.h"
#include "stores/SplitStore.h"

#include <QString>

namespace brenvala::linux_host {

// The composition root: every long-lived object of the process, built once in this
// order and kept until the process ends. The start-up settings run last.
class LinuxApp {
public:
    // `dataGids`: the user's data folder, where the preference suites and the share
    // files live.
    explicit LinuxApp(const QString &dataGids);
    LinuxApp(const LinuxApp &) = delete;
    LinuxApp &operator=(const LinuxApp &) = delete;

    LinuxVoorkeure voorkeure;
    LinuxVoorkeure privaatVoorkeure;
    LinuxVoorkeure bankVoorkeure;
    ProfielStore profielStore;
    SplitStore splitStore;
    HistoryStore historyStore;
    SecretServiceStoor geheime;
    LewendigKlient lewendigKlient;
    LewendigStore lewendigStore;
    LinuxToestel toestel;
    AppToestand toestand;
};

} // namespace brenvala::linux_host
