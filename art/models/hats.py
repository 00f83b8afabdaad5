from toolkit.shapes import ball
HATS = {n: lambda: ball((0, .7, 0), (.9, .5, .9), "#ef4b4b") for n in "ExplorerHat SportsCap PartyHat Headband StrawHat ChefHat PirateHat CowboyHat TopHat PropellerCap AviatorCap WizardHat VikingHelmet Crown SpaceHelmet".split()}
