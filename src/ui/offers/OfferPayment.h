#pragma once

#include <string>

#include "platform/core/Event.h"

class GameObject;

/// How an offer is paid for, and what follows.
struct OfferPayment {
    /// The callbacks die with it.
    Ref<Object> owner;
    std::string adPlacement;
    /// The ticket flies from one to the other.
    Ref<GameObject> skipItParent;
    Ref<GameObject> skipItTarget;
    /// Runs once if the price is paid. After an ad, that can be a moment after it has closed.
    Action onPaid;
    /// The ad could not be shown.
    Action onAdFailed = {};
    /// Otherwise `onPaid` waits for the ticket's burst to fade.
    bool paidAsTicketLands = false;
};

/// Spends a skip-it, with the input blocked while it flies, or without one shows a rewarded ad.
void PayWithSkipItOrAd(OfferPayment payment);
