/*
 * Gives each area of the app a scoped enum of its actions and a table class bound to that enum
 * through AnalyticTable. A caller gets the table from MyAnalytics, indexes it with an enumerator
 * and sends the event it finds there. No enumerator has an explicit value, so each enum counts up
 * from 0 in declaration order, and inserting or moving an entry renumbers those after it. The
 * constructors take no arguments, which lets one aggregate hold all the tables by value. Store and
 * onboarding events are not in this vocabulary: their action texts are composed at run time by
 * classes of their own.
 */
#pragma once

#include <cstddef>

#include "frame/analytics/AnalyticTable.h"

namespace frame {

// The fixed analytics vocabulary, one table per area of the app, each with its category and its actions.
// The texts are what the analytics service receives. MyAnalytics holds the one instance of each.

enum class ArcadeAction : std::size_t {
    // The play actions take 0 to 4 and the replay actions 5 to 9, both in game order. Game 3, for
    // example, is 2 for play and 7 for replay, so a new game added to the first group shifts the
    // whole second group.
    BotonJugarJuego1,
    BotonJugarJuego2,
    BotonJugarJuego3,
    BotonJugarJuego4,
    BotonJugarJuego5,
    BotonVolveraJugarJuego1,
    BotonVolveraJugarJuego2,
    BotonVolveraJugarJuego3,
    BotonVolveraJugarJuego4,
    BotonVolveraJugarJuego5,
};

// The enum is the template argument, so each table is a distinct type. A scoped enum does not
// convert implicitly to another enum or to an integer, which keeps the actions of different areas
// apart.
class ArcadeAnalytic final : public AnalyticTable<ArcadeAction> {
public:
    // Needs no arguments, because the aggregate behind MyAnalytics declares its tables without
    // initialisers.
    ArcadeAnalytic();
};

enum class CorazonVidasAction : std::size_t {
    TapOkBotonMaxInvitaciones,
};

class CorazonVidasAnalytic final : public AnalyticTable<CorazonVidasAction> {
public:
    CorazonVidasAnalytic();
};

enum class CorazonVidasHomeAction : std::size_t {
    // The value is the position and not the number of lives: the packs of 1, 5 and 10 lives are 0,
    // 1 and 2.
    ComprasPack1vida,
    ComprasPack5vidas,
    ComprasPack10vidas,
    BotonVerDetallesVidas,
    BotonWalletcomprarVidas,
    BotonStorecomprarVidas,
    BotonInvitarVidas,
    InvitaEnviadasDia,
};

class CorazonVidasHomeAnalytic final : public AnalyticTable<CorazonVidasHomeAction> {
public:
    CorazonVidasHomeAnalytic();
};

enum class EditMyProfileAction : std::size_t {
    ErrorCamDisabled,
    SaveProfile,
    GalleryPhoto,
    TakePhoto,
    DeletePhoto,
    CancelEdit,
};

class EditMyProfileAnalytic final : public AnalyticTable<EditMyProfileAction> {
public:
    EditMyProfileAnalytic();
};

enum class GlobalAction : std::size_t {
    IdiomaTelefonoRegistro,
};

class GlobalAnalytic final : public AnalyticTable<GlobalAction> {
public:
    GlobalAnalytic();
};

// Has no enumerators, so there is no named action to index with. The type is still needed as the
// template argument that gives this area its own table.
enum class HistoricAction : std::size_t {};

class HistoricAnalytic final : public AnalyticTable<HistoricAction> {
public:
    HistoricAnalytic();
};

enum class HomeAction : std::size_t {
    DeviceModel,
    // The same enumerator name appears in RankingAction and ResultLoserAction. Scoping keeps them
    // apart, and their values differ too: 1 here, 0 in the other two.
    Visual,
    VolverConJuegoJugado,
    YaJugadoConEsteDispositivo,
    CheckTCmarcadoPopupActualiz,
    CheckMostrarDineroMarcadoActualiz,
    ButtonTournament,
    ButtonArcade,
    ButtonRanking,
    ButtonHouse,
    ButtonStore,
    BotonQuieresMasDudid,
    BotonArcadeQuieresMasDudid,
    BotonStoreQuieresMasDudid,
    // An action of the home table, not to be confused with MyAnalytics::CorazonVidasHome(), which
    // returns a separate table with its own actions.
    CorazonVidasHome,
    BotonInvitaAmigosQuieresMasDudid,
};

class HomeAnalytic final : public AnalyticTable<HomeAction> {
public:
    HomeAnalytic();
};

enum class LoginAction : std::size_t {
    RememberPass,
    BtnLogin,
    ErrorLogin,
};

class LoginAnalytic final : public AnalyticTable<LoginAction> {
public:
    LoginAnalytic();
};

enum class MyProfileAction : std::size_t {
    SettingsFromProfile,
    TapFotoMyProfile,
    TapMicuentaEnMyProfile,
    TapWalletEnMyProfile,
};

class MyProfileAnalytic final : public AnalyticTable<MyProfileAction> {
public:
    MyProfileAnalytic();
};

enum class NotificationsAction : std::size_t {
    EnabledFromApp,
    DisabledFromApp,
    PushClickFromInitGame,
    PushClickFromEndGame,
    TapPushAceptoTuInvitacion,
};

class NotificationsAnalytic final : public AnalyticTable<NotificationsAction> {
public:
    NotificationsAnalytic();
};

enum class RankingAction : std::size_t {
    Visual,
    VisualRankingGanador,
    VisualRankingPerdedor,
    VisualRankingNoParticipante,
    AnimWinner,
};

class RankingAnalytic final : public AnalyticTable<RankingAction> {
public:
    RankingAnalytic();
};

enum class ReconnectingAction : std::size_t {
    ScreenReconnecting,
};

class ReconnectingAnalytic final : public AnalyticTable<ReconnectingAction> {
public:
    ReconnectingAnalytic();
};

enum class RegistrationAction : std::size_t {
    EnterUser,
    EnterPass,
    EnterMail,
    ReviewEmailSure,
    ReviewEmailEdit,
    EnterTerms,
    AcceptTerms,
    AcceptMoney,
    BotonIntroCodigoRegistro,
    BotonSaltarRegistro,
    BotonVerificarIntroCodigo,
    BotonCodigoAceptado,
    RegisterComplete,
    RegisterGyro,
    // The digits belong to the name, not to the value, although here the two happen to agree: this
    // entry is 14, and the two buttons after it are 15 and 16.
    VistaPantallaMenor14anos,
    BotonSitengo14anos,
    BotonNOtengo14anos,
};

class RegistrationAnalytic final : public AnalyticTable<RegistrationAction> {
public:
    RegistrationAnalytic();
};

enum class ResultLoserAction : std::size_t {
    Visual,
    TapVolveraJugarPantNoGanador,
};

class ResultLoserAnalytic final : public AnalyticTable<ResultLoserAction> {
public:
    ResultLoserAnalytic();
};

enum class ResultWinnerAction : std::size_t {
    TapVolveraJugarPantGanador,
    TapDameMoneyPantGanador,
};

class ResultWinnerAnalytic final : public AnalyticTable<ResultWinnerAction> {
public:
    ResultWinnerAnalytic();
};

enum class SettingsAction : std::size_t {
    PoliticTerms,
    TermsConditions,
    RateUs,
    ShareApp,
    Contact,
    DeleAccount,
    CloseSesion,
    TapReglasDeJuego,
};

class SettingsAnalytic final : public AnalyticTable<SettingsAction> {
public:
    SettingsAnalytic();
};

enum class TorneoAction : std::size_t {
    PimboTapsValidos,
    PimboTaps,
    NoPimboTaps,
    CloseGameWaitForResults,
    EndGame,
    StartGameHaveGyro,
    EndGameHaveGyro,
    FullMatchComplete,
    StartGameDate,
    StartGameNormal,
    TapGoldenPimbo,
    TapBotonReintentarFinJuego,
    TapBotonSalirFinJuego,
    BotonJugarNoquedaSufTiempo,
    BotonJugarenTorneo,
    VistaPantallaValoraApp,
    BotonSiValorarApp,
    BotonAhoranoValorarApp,
    BotonDefensasTorneo,
    BotonBackDefensasTorneo,
    BotonEnviarDefensaTorneo,
    BotonEmpezarTorneoAtaque,
    CorazonVidasTorneo,
    BotonEquipateTorneoAtaque,
    BotonJugarTorneoAtaque,
    FinalPartidaTorneoInvitar,
    // Takes 26, and the numbered pop-ups follow without a gap, so the one for N days is N + 25: 2
    // days gives 27 and 7 days gives 32. There is no enumerator for a single day. Code that
    // computes the action from a day count would rely on this run staying unbroken.
    PopUpInfoDiasSeguidos,
    PopUp2DiasSeguidos,
    PopUp3DiasSeguidos,
    PopUp4DiasSeguidos,
    PopUp5DiasSeguidos,
    PopUp6DiasSeguidos,
    PopUp7DiasSeguidos,
};

class TorneoAnalytic final : public AnalyticTable<TorneoAction> {
public:
    TorneoAnalytic();
};

enum class TutorialAction : std::size_t {
    Gira90gradosSi,
    Gira90gradosNO,
    EnterEmailGiroMal,
    BotonEntrarTutorial,
    BotonSkipTutorial,
    BotonSkipTutorialConfirma,
    BotonSkipTutorialCancelar,
};

class TutorialAnalytic final : public AnalyticTable<TutorialAction> {
public:
    TutorialAnalytic();
};

enum class WalletAction : std::size_t {
    TapVolverAJugarWallet,
    TapCambiarDatosPersWallet,
    TapBotonOkMoneyEnviado,
    TapOkRevisionFallidaDatos,
    NumeroDeTransferenciasOk,
    ButtonClaimMoney,
    ButtonONG,
};

class WalletAnalytic final : public AnalyticTable<WalletAction> {
public:
    WalletAnalytic();
};

enum class WellcomeAction : std::size_t {
    Register,
    Login,
    BotonSkipComic,
    TapPimbo,
};

class WellcomeAnalytic final : public AnalyticTable<WellcomeAction> {
public:
    WellcomeAnalytic();
};

} // namespace frame
