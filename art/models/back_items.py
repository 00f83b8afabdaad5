from toolkit.shapes import ball
m = lambda: ball((0, 0, -.2), .45, "#ef4b4b")
BACK_ITEMS = {n: m for n in "AngelWings SchoolBag BananaBasket TurtleShell Ukulele BatWings HeroCape Jetpack".split()}
WING_POSES = {n: m for n in "AngelWingsSpread AngelWingsFolded BatWingsSpread BatWingsFolded".split()}
