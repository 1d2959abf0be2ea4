#pragma once

#include "Prelude.h"
#include "Scene/Scene.h"

namespace engine {
class Sprite;
}  // namespace engine

namespace Tolvane {

class QVNetResult;
class QVProgressBar;

// The first scene. Behind the loading picture it reads the static data, checks the network, waits for the store's
// login where there is one, logs the player in, and fades into the game scene. Failures become confirm dialogs.
class QVLoadingScene : public Scene {
public:
    // The game scene drops both when it takes over.
    static constexpr char kSheet[] = "loading.plist";
    static constexpr char kSheetTexture[] = "loading.pvr.ccz";

    static QVLoadingScene* create() { return make<QVLoadingScene>(); }

    bool init() override;
    void onExit() override;

    QVProgressBar* getProgressBar() const { return m_progressBar; }

    // The picture
    void initLoading(Sprite* picture);
    void loadImgFinish();
    // Adds a random hint about the game.
    void showLoadingTip();

    // The login, step by step. A failure's OK button starts again from the first.
    void detectNetwork();
    void checkChannelLogin();
    void channelLoginSucc(String* userId);
    void doLoginNew();
    void onLoginNewSuccess(QVNetResult* result);
    void onCmdFailed(QVNetResult* result);
    void transition();

    // What the network controller may ask for meanwhile.
    void onReloadGameNotified();
    void ReLoadGameSuccess(QVNetResult* result);
    void LoadGameSuccess(QVNetResult* result);
    void onReloginGameNotified();
    void doReloginNew();

private:
    // What the error dialog says, as text keys; it has no cancel or close action.
    struct ServerError {
        const char* message;
        const char* okTitle;
        const char* cancelTitle;
    };

    void doFirstTimeInit();
    void addProgressBar();
    void showProgress(float percent);
    void showGameuid();
    void showLoadingProgressTip();
    void showConnected();
    void addLine(const std::string& text, float heightShare, int tag);
    void addCentred(Node* node, float width, float heightShare);
    void addButton(const std::string& title, void (QVLoadingScene::*onClick)());

    void sendLogin();
    void showServerErrorPopup(const ServerError& error, Callback* onOk);
    void startTick();
    void stopTick();
    void onGameTick();

    void onLoginClick();
    void onReportClick();
    void quitGame();

    QVProgressBar* m_progressBar = nullptr;
    float m_loadingScale = 1;
    int m_tickCount = 0;
    bool m_loginButtonShown = false;
};

}  // namespace Tolvane
