/*
 * Supplies the category names and action texts from which the analytics tables build their events.
 * Each area has a constexpr array of action and text pairs, a static_assert on its order, and a
 * constructor that hands category and array to AnalyticTable. The base class copies the texts into
 * events in row order and later indexes them by the numeric value of the action, so a row's
 * position decides which event an action reaches. Enumerators stay inside the program; the
 * category and text strings are what an event carries to the gateway.
 */
#include "frame/analytics/AnalyticTables.h"

#include <array>

namespace frame {
namespace {

// Game n has its BotonJugar row at index n - 1 and its BotonVolveraJugar row at n + 4, so Juego3
// uses indexes 2 and 7. A sixth game would shift the second group, and the enumeration has to
// shift with it.
constexpr std::array<ArcadeAnalytic::Entry, 10> ARCADE_ACTIONS{{
    {ArcadeAction::BotonJugarJuego1, "BotonJugarJuego1"},
    {ArcadeAction::BotonJugarJuego2, "BotonJugarJuego2"},
    {ArcadeAction::BotonJugarJuego3, "BotonJugarJuego3"},
    {ArcadeAction::BotonJugarJuego4, "BotonJugarJuego4"},
    {ArcadeAction::BotonJugarJuego5, "BotonJugarJuego5"},
    {ArcadeAction::BotonVolveraJugarJuego1, "BotonVolveraJugarJuego1"},
    {ArcadeAction::BotonVolveraJugarJuego2, "BotonVolveraJugarJuego2"},
    {ArcadeAction::BotonVolveraJugarJuego3, "BotonVolveraJugarJuego3"},
    {ArcadeAction::BotonVolveraJugarJuego4, "BotonVolveraJugarJuego4"},
    {ArcadeAction::BotonVolveraJugarJuego5, "BotonVolveraJugarJuego5"},
}};
// Stops the build when a row's index differs from its action's value, since two swapped rows would
// make each action send the other's text. It also catches a size larger than the rows given: with
// nine rows in an array of ten, the last element is value-initialised to action 0 but stands at
// index 9. Only the array's elements are checked, so an action appended to the enumeration needs
// its own row and a larger size here; without them operator[] throws std::out_of_range for it.
static_assert(ArcadeAnalytic::InDeclarationOrder(ARCADE_ACTIONS));

// The size is written out, so a second row also means raising 1 to 2; more rows than the size do
// not compile.
constexpr std::array<CorazonVidasAnalytic::Entry, 1> CORAZON_VIDAS_ACTIONS{{
    {CorazonVidasAction::TapOkBotonMaxInvitaciones, "TapOkBotonMaxInvitaciones"},
}};
static_assert(CorazonVidasAnalytic::InDeclarationOrder(CORAZON_VIDAS_ACTIONS));

// The texts repeat their enumerators except in the last row, where the text has an accented í and
// the enumerator a plain i. The accent is part of the action that is sent.
constexpr std::array<CorazonVidasHomeAnalytic::Entry, 8> CORAZON_VIDAS_HOME_ACTIONS{{
    {CorazonVidasHomeAction::ComprasPack1vida, "ComprasPack1vida"},
    {CorazonVidasHomeAction::ComprasPack5vidas, "ComprasPack5vidas"},
    {CorazonVidasHomeAction::ComprasPack10vidas, "ComprasPack10vidas"},
    {CorazonVidasHomeAction::BotonVerDetallesVidas, "BotonVerDetallesVidas"},
    {CorazonVidasHomeAction::BotonWalletcomprarVidas, "BotonWalletcomprarVidas"},
    {CorazonVidasHomeAction::BotonStorecomprarVidas, "BotonStorecomprarVidas"},
    {CorazonVidasHomeAction::BotonInvitarVidas, "BotonInvitarVidas"},
    {CorazonVidasHomeAction::InvitaEnviadasDia, "InvitaEnviadasDía"},
}};
static_assert(CorazonVidasHomeAnalytic::InDeclarationOrder(CORAZON_VIDAS_HOME_ACTIONS));

// None of these texts equals its enumerator, so look up a reported action here by its text to find
// the code that sends it.
constexpr std::array<EditMyProfileAnalytic::Entry, 6> EDIT_MY_PROFILE_ACTIONS{{
    {EditMyProfileAction::ErrorCamDisabled, "ErrorCamDesactivada"},
    {EditMyProfileAction::SaveProfile, "GuardarCambiosPerfil"},
    {EditMyProfileAction::GalleryPhoto, "GaleríaEditarPerfil"},
    {EditMyProfileAction::TakePhoto, "FotoEditarPerfil"},
    {EditMyProfileAction::DeletePhoto, "BorrarFotoEditarPerfil"},
    {EditMyProfileAction::CancelEdit, "CancelarEditarPerfil"},
}};
static_assert(EditMyProfileAnalytic::InDeclarationOrder(EDIT_MY_PROFILE_ACTIONS));

constexpr std::array<GlobalAnalytic::Entry, 1> GLOBAL_ACTIONS{{
    {GlobalAction::IdiomaTelefonoRegistro, "IdiomaTeléfonoRegistro"},
}};
static_assert(GlobalAnalytic::InDeclarationOrder(GLOBAL_ACTIONS));

// This area has a category but no actions. The order check passes because its loop never runs, and
// the table is built with Count() 0, so indexing it with any value throws std::out_of_range.
constexpr std::array<HistoricAnalytic::Entry, 0> HISTORIC_ACTIONS{{}};
static_assert(HistoricAnalytic::InDeclarationOrder(HISTORIC_ACTIONS));

// Home()[HomeAction::ButtonTournament] shows the whole path: the action has value 6, the seventh
// row became the event at index 6, and sending it reports category "Home" with action
// "BotonTorneoHome". Inserting a row higher up moves the later ones, so the enumeration must gain
// its action at the same place.
constexpr std::array<HomeAnalytic::Entry, 16> HOME_ACTIONS{{
    {HomeAction::DeviceModel, "ModeloDispositivo"},
    {HomeAction::Visual, "VisualPantHome"},
    {HomeAction::VolverConJuegoJugado, "VolverConJuegoJugado"},
    {HomeAction::YaJugadoConEsteDispositivo, "YaJugadoConEsteDispositivo"},
    {HomeAction::CheckTCmarcadoPopupActualiz, "CheckTCmarcadoPopupActualiz"},
    {HomeAction::CheckMostrarDineroMarcadoActualiz, "CheckMostrarDineroMarcadoActualiz"},
    {HomeAction::ButtonTournament, "BotonTorneoHome"},
    {HomeAction::ButtonArcade, "BotonArcadeHome"},
    {HomeAction::ButtonRanking, "BotonRankingHome"},
    {HomeAction::ButtonHouse, "BotonCasaPimboHome"},
    {HomeAction::ButtonStore, "BotonStoreHome"},
    {HomeAction::BotonQuieresMasDudid, "BotonQuieresMasDudid"},
    {HomeAction::BotonArcadeQuieresMasDudid, "BotonArcadeQuieresMasDudid"},
    {HomeAction::BotonStoreQuieresMasDudid, "BotonStoreQuieresMasDudid"},
    {HomeAction::CorazonVidasHome, "CorazonVidasHome"},
    {HomeAction::BotonInvitaAmigosQuieresMasDudid, "BotonInvitaAmigosQuieresMasDudid"},
}};
static_assert(HomeAnalytic::InDeclarationOrder(HOME_ACTIONS));

constexpr std::array<LoginAnalytic::Entry, 3> LOGIN_ACTIONS{{
    {LoginAction::RememberPass, "RecordarContraseña"},
    {LoginAction::BtnLogin, "BotonEntrarLogin"},
    {LoginAction::ErrorLogin, "ErrorLogin"},
}};
static_assert(LoginAnalytic::InDeclarationOrder(LOGIN_ACTIONS));

// Only the first row translates its enumerator; the other three texts repeat theirs letter for
// letter.
constexpr std::array<MyProfileAnalytic::Entry, 4> MY_PROFILE_ACTIONS{{
    {MyProfileAction::SettingsFromProfile, "AjustesDesdePerfil"},
    {MyProfileAction::TapFotoMyProfile, "TapFotoMyProfile"},
    {MyProfileAction::TapMicuentaEnMyProfile, "TapMicuentaEnMyProfile"},
    {MyProfileAction::TapWalletEnMyProfile, "TapWalletEnMyProfile"},
}};
static_assert(MyProfileAnalytic::InDeclarationOrder(MY_PROFILE_ACTIONS));

// "Enabled" and "Disabled" do not name their area; the category "Notificaciones" sent with them
// supplies it.
constexpr std::array<NotificationsAnalytic::Entry, 5> NOTIFICATIONS_ACTIONS{{
    {NotificationsAction::EnabledFromApp, "Enabled"},
    {NotificationsAction::DisabledFromApp, "Disabled"},
    {NotificationsAction::PushClickFromInitGame, "AccesoAppdesdePushInicioJuego"},
    {NotificationsAction::PushClickFromEndGame, "AccesoAppdesdePushFinalJuego"},
    {NotificationsAction::TapPushAceptoTuInvitacion, "TapPushAceptoTuInvitacion"},
}};
static_assert(NotificationsAnalytic::InDeclarationOrder(NOTIFICATIONS_ACTIONS));

// The texts of the first four rows begin with "Visuali" where the enumerators have "Visual", so
// the text cannot be derived from the enumerator's name.
constexpr std::array<RankingAnalytic::Entry, 5> RANKING_ACTIONS{{
    {RankingAction::Visual, "VisualiRanking"},
    {RankingAction::VisualRankingGanador, "VisualiRankingGanador"},
    {RankingAction::VisualRankingPerdedor, "VisualiRankingPerdedor"},
    {RankingAction::VisualRankingNoParticipante, "VisualiRankingNoParticipante"},
    {RankingAction::AnimWinner, "AnimacionGanador"},
}};
static_assert(RankingAnalytic::InDeclarationOrder(RANKING_ACTIONS));

constexpr std::array<ReconnectingAnalytic::Entry, 1> RECONNECTING_ACTIONS{{
    {ReconnectingAction::ScreenReconnecting, "PantallaReconectando"},
}};
static_assert(ReconnectingAnalytic::InDeclarationOrder(RECONNECTING_ACTIONS));

// Texts are passed on exactly as written, including the space in "Register Complete", the
// ampersand in "BotonOKT&C" and the accented letters. Altering one of them changes the action
// under which later hits are reported.
constexpr std::array<RegistrationAnalytic::Entry, 17> REGISTRATION_ACTIONS{{
    {RegistrationAction::EnterUser, "BotonEnterUsuario"},
    {RegistrationAction::EnterPass, "BotonEnterPass"},
    {RegistrationAction::EnterMail, "BotonEnterEmail"},
    {RegistrationAction::ReviewEmailSure, "RevisaEmailEstoySeguro"},
    {RegistrationAction::ReviewEmailEdit, "RevisaEmailEditar"},
    {RegistrationAction::EnterTerms, "BotonOKT&C"},
    {RegistrationAction::AcceptTerms, "CheckTCmarcado"},
    {RegistrationAction::AcceptMoney, "CheckMostrarDineroMarcado"},
    {RegistrationAction::BotonIntroCodigoRegistro, "BotonIntroCódigoRegistro"},
    {RegistrationAction::BotonSaltarRegistro, "BotonSaltarRegistro"},
    {RegistrationAction::BotonVerificarIntroCodigo, "BotonVerificarIntroCodigo"},
    {RegistrationAction::BotonCodigoAceptado, "BotonCodigoAceptado"},
    {RegistrationAction::RegisterComplete, "Register Complete"},
    {RegistrationAction::RegisterGyro, "RegisterGiro"},
    {RegistrationAction::VistaPantallaMenor14anos, "VistaPantallaMenor14años"},
    {RegistrationAction::BotonSitengo14anos, "BotonSitengo14años"},
    {RegistrationAction::BotonNOtengo14anos, "BotonNOtengo14años"},
}};
static_assert(RegistrationAnalytic::InDeclarationOrder(REGISTRATION_ACTIONS));

constexpr std::array<ResultLoserAnalytic::Entry, 2> RESULT_LOSER_ACTIONS{{
    {ResultLoserAction::Visual, "ReclamarPremioPantGanador"},
    {ResultLoserAction::TapVolveraJugarPantNoGanador, "TapVolveraJugarPantNOGanador"},
}};
static_assert(ResultLoserAnalytic::InDeclarationOrder(RESULT_LOSER_ACTIONS));

// Both texts repeat their enumerators, yet renaming an enumerator would leave the text, and so the
// reported action, as it is.
constexpr std::array<ResultWinnerAnalytic::Entry, 2> RESULT_WINNER_ACTIONS{{
    {ResultWinnerAction::TapVolveraJugarPantGanador, "TapVolveraJugarPantGanador"},
    {ResultWinnerAction::TapDameMoneyPantGanador, "TapDameMoneyPantGanador"},
}};
static_assert(ResultWinnerAnalytic::InDeclarationOrder(RESULT_WINNER_ACTIONS));

// Enumerator spellings such as DeleAccount and CloseSesion never leave the program; those two rows
// send "BorrarCuentaAjustes" and "CerrarSesionAjustes".
constexpr std::array<SettingsAnalytic::Entry, 8> SETTINGS_ACTIONS{{
    {SettingsAction::PoliticTerms, "PoliticaPrivacidadAjustes"},
    {SettingsAction::TermsConditions, "TerminosCondicionesAjustes"},
    {SettingsAction::RateUs, "ValoraAppAjustes"},
    {SettingsAction::ShareApp, "ShareApp"},
    {SettingsAction::Contact, "ContactoAjustes"},
    {SettingsAction::DeleAccount, "BorrarCuentaAjustes"},
    {SettingsAction::CloseSesion, "CerrarSesionAjustes"},
    {SettingsAction::TapReglasDeJuego, "TapReglasDeJuego"},
}};
static_assert(SettingsAnalytic::InDeclarationOrder(SETTINGS_ACTIONS));

// The day pop-ups close the list: PopUpInfoDiasSeguidos stands at index 26 and the pop-up for n
// days at n + 25, from 27 for two days to 32 for seven. There is no row for one day, so code that
// computes the action from a day count must keep n within 2 to 7.
constexpr std::array<TorneoAnalytic::Entry, 33> TORNEO_ACTIONS{{
    {TorneoAction::PimboTapsValidos, "PimboTapsValidos"},
    {TorneoAction::PimboTaps, "PimboTaps"},
    {TorneoAction::NoPimboTaps, "NoPimboTaps"},
    {TorneoAction::CloseGameWaitForResults, "CierreJuegoEspera"},
    {TorneoAction::EndGame, "FinJuego"},
    {TorneoAction::StartGameHaveGyro, "IniciarJuegoGiro"},
    {TorneoAction::EndGameHaveGyro, "TerminarJuegoGiro"},
    {TorneoAction::FullMatchComplete, "TotalMinsPartida"},
    {TorneoAction::StartGameDate, "HoraDePartida"},
    {TorneoAction::StartGameNormal, "IniciarJuegoNormal"},
    {TorneoAction::TapGoldenPimbo, "TapGoldenPimbo"},
    {TorneoAction::TapBotonReintentarFinJuego, "TapBotonReintentarFinJuego"},
    {TorneoAction::TapBotonSalirFinJuego, "TapBotonSalirFinJuego"},
    {TorneoAction::BotonJugarNoquedaSufTiempo, "BotonJugarNoquedaSufTiempo"},
    {TorneoAction::BotonJugarenTorneo, "BotonJugarenTorneo"},
    {TorneoAction::VistaPantallaValoraApp, "VistaPantallaValoraApp"},
    {TorneoAction::BotonSiValorarApp, "BotonSiValorarApp"},
    {TorneoAction::BotonAhoranoValorarApp, "BotonAhoranoValorarApp"},
    {TorneoAction::BotonDefensasTorneo, "BotonDefensasTorneo"},
    {TorneoAction::BotonBackDefensasTorneo, "BotonBackDefensasTorneo"},
    {TorneoAction::BotonEnviarDefensaTorneo, "BotonEnviarDefensaTorneo"},
    {TorneoAction::BotonEmpezarTorneoAtaque, "BotonEmpezarTorneoAtaque"},
    {TorneoAction::CorazonVidasTorneo, "CorazonVidasTorneo"},
    {TorneoAction::BotonEquipateTorneoAtaque, "BotonEquipateTorneoAtaque"},
    {TorneoAction::BotonJugarTorneoAtaque, "BotonJugarTorneoAtaque"},
    {TorneoAction::FinalPartidaTorneoInvitar, "FinalPartidaTorneoInvitar"},
    {TorneoAction::PopUpInfoDiasSeguidos, "PopUpInfoDiasSeguidos"},
    {TorneoAction::PopUp2DiasSeguidos, "PopUp2DiasSeguidos"},
    {TorneoAction::PopUp3DiasSeguidos, "PopUp3DiasSeguidos"},
    {TorneoAction::PopUp4DiasSeguidos, "PopUp4DiasSeguidos"},
    {TorneoAction::PopUp5DiasSeguidos, "PopUp5DiasSeguidos"},
    {TorneoAction::PopUp6DiasSeguidos, "PopUp6DiasSeguidos"},
    {TorneoAction::PopUp7DiasSeguidos, "PopUp7DiasSeguidos"},
}};
static_assert(TorneoAnalytic::InDeclarationOrder(TORNEO_ACTIONS));

// Every text here is identical to its enumerator, including the capitals of "NO" against "Si".
constexpr std::array<TutorialAnalytic::Entry, 7> TUTORIAL_ACTIONS{{
    {TutorialAction::Gira90gradosSi, "Gira90gradosSi"},
    {TutorialAction::Gira90gradosNO, "Gira90gradosNO"},
    {TutorialAction::EnterEmailGiroMal, "EnterEmailGiroMal"},
    {TutorialAction::BotonEntrarTutorial, "BotonEntrarTutorial"},
    {TutorialAction::BotonSkipTutorial, "BotonSkipTutorial"},
    {TutorialAction::BotonSkipTutorialConfirma, "BotonSkipTutorialConfirma"},
    {TutorialAction::BotonSkipTutorialCancelar, "BotonSkipTutorialCancelar"},
}};
static_assert(TutorialAnalytic::InDeclarationOrder(TUTORIAL_ACTIONS));

// The row for NumeroDeTransferenciasOk, at index 4, sends an accented "Número", and
// ButtonClaimMoney at index 5 sends a text unlike its name.
constexpr std::array<WalletAnalytic::Entry, 7> WALLET_ACTIONS{{
    {WalletAction::TapVolverAJugarWallet, "TapVolverAJugarWallet"},
    {WalletAction::TapCambiarDatosPersWallet, "TapCambiarDatosPersWallet"},
    {WalletAction::TapBotonOkMoneyEnviado, "TapBotonOkMoneyEnviado"},
    {WalletAction::TapOkRevisionFallidaDatos, "TapOkRevisionFallidaDatos"},
    {WalletAction::NumeroDeTransferenciasOk, "NúmeroDeTransferenciasOk"},
    {WalletAction::ButtonClaimMoney, "BotonTranferirWallet"},
    {WalletAction::ButtonONG, "BotonONG"},
}};
static_assert(WalletAnalytic::InDeclarationOrder(WALLET_ACTIONS));

// Case counts as well: BotonSkipComic sends "BotonSkipcomic", with a small c in the middle.
constexpr std::array<WellcomeAnalytic::Entry, 4> WELLCOME_ACTIONS{{
    {WellcomeAction::Register, "RegistroWelcome"},
    {WellcomeAction::Login, "IniciaSesiónWelcome"},
    {WellcomeAction::BotonSkipComic, "BotonSkipcomic"},
    {WellcomeAction::TapPimbo, "TapPimbo"},
}};
static_assert(WellcomeAnalytic::InDeclarationOrder(WELLCOME_ACTIONS));

} // namespace

// The base constructor deduces Count from the array, reserves room for that many events and copies
// category and text into each, 10 of them here. The arrays are constant-initialised, so they are
// already filled even if a table is constructed during static initialisation elsewhere.
ArcadeAnalytic::ArcadeAnalytic() : AnalyticTable("Arcade", ARCADE_ACTIONS) {}

CorazonVidasAnalytic::CorazonVidasAnalytic() : AnalyticTable("CorazonVidas", CORAZON_VIDAS_ACTIONS) {}

// This category contains spaces and an accent and is separate from "CorazonVidas" above, so the
// hits of the two tables carry different categories.
CorazonVidasHomeAnalytic::CorazonVidasHomeAnalytic()
    : AnalyticTable("Corazón Vidas Home", CORAZON_VIDAS_HOME_ACTIONS) {}

EditMyProfileAnalytic::EditMyProfileAnalytic() : AnalyticTable("EditMyProfile", EDIT_MY_PROFILE_ACTIONS) {}

// The category sent is "General", not the class's own word.
GlobalAnalytic::GlobalAnalytic() : AnalyticTable("General", GLOBAL_ACTIONS) {}

HistoricAnalytic::HistoricAnalytic() : AnalyticTable("Histórico", HISTORIC_ACTIONS) {}

HomeAnalytic::HomeAnalytic() : AnalyticTable("Home", HOME_ACTIONS) {}

LoginAnalytic::LoginAnalytic() : AnalyticTable("Login", LOGIN_ACTIONS) {}

MyProfileAnalytic::MyProfileAnalytic() : AnalyticTable("MyProfile", MY_PROFILE_ACTIONS) {}

NotificationsAnalytic::NotificationsAnalytic() : AnalyticTable("Notificaciones", NOTIFICATIONS_ACTIONS) {}

RankingAnalytic::RankingAnalytic() : AnalyticTable("Ranking", RANKING_ACTIONS) {}

ReconnectingAnalytic::ReconnectingAnalytic() : AnalyticTable("Reconnecting", RECONNECTING_ACTIONS) {}

RegistrationAnalytic::RegistrationAnalytic() : AnalyticTable("Register", REGISTRATION_ACTIONS) {}

ResultLoserAnalytic::ResultLoserAnalytic() : AnalyticTable("ResultadosPerdedor", RESULT_LOSER_ACTIONS) {}

ResultWinnerAnalytic::ResultWinnerAnalytic() : AnalyticTable("ResultadosGanador", RESULT_WINNER_ACTIONS) {}

SettingsAnalytic::SettingsAnalytic() : AnalyticTable("Ajustes", SETTINGS_ACTIONS) {}

TorneoAnalytic::TorneoAnalytic() : AnalyticTable("Torneo", TORNEO_ACTIONS) {}

TutorialAnalytic::TutorialAnalytic() : AnalyticTable("Tutorial", TUTORIAL_ACTIONS) {}

WalletAnalytic::WalletAnalytic() : AnalyticTable("Wallet", WALLET_ACTIONS) {}

// The category is spelled with a double l while the texts "RegistroWelcome" and
// "IniciaSesiónWelcome" have one; both spellings are sent as they stand.
WellcomeAnalytic::WellcomeAnalytic() : AnalyticTable("Wellcome", WELLCOME_ACTIONS) {}

} // namespace frame
